// The installer as it is run: a private, sealed copy of the downloaded file, made through one open
// descriptor and checked against the manifest once sealed. Nothing can change those bytes between the
// check and the start, nor while the installer reads itself again later.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/command_error.h"
#include "updater/release_manifest.h"

namespace tessaron {

class VerifiedInstaller {
 public:
  // "UPDATE_VERIFY_FAILED" when the file is missing, not a regular file, or not the manifest's bytes.
  static Result<VerifiedInstaller> open(const std::filesystem::path& path, const Manifest& manifest);

  VerifiedInstaller(VerifiedInstaller&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  VerifiedInstaller& operator=(VerifiedInstaller&&) = delete;
  ~VerifiedInstaller();

  // Starts the sealed copy detached (see start_detached_file): it runs as /proc/self/fd/3, so an
  // installer that reads its own $0 reads the verified bytes.
  Expected<pid_t, std::string> start(const std::vector<std::string>& args,
                                     const std::vector<std::string>& environment) const;

 private:
  explicit VerifiedInstaller(int fd) : fd_(fd) {}
  int fd_ = -1;  // read-only, sealed
};

}  // namespace tessaron
