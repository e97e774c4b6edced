// One service per data folder: a second one would sweep the first one's uploads in flight (their
// bytes land before their records commit) and share its database without knowing it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace tessaron::service {

class DataFolderLock {
 public:
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Holds an exclusive lock on `service.lock` in the folder until destroyed; the reason when another
  // process holds it or it cannot be taken.
  static std::variant<std::unique_ptr<DataFolderLock>, std::string> take(const std::filesystem::path& data);

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace tessaron::service
