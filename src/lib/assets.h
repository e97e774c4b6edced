// The content-addressed asset store: files named after the SHA-256 of their bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/call_streams.h"
#include "lib/command_call.h"
#include "lib/command_error.h"

namespace tessaron {

bool is_supported_media(std::string_view ext);
// Trimmed, leading dots removed, lower-cased, "jpeg" -> "jpg"; UNSUPPORTED_FILE otherwise.
Result<std::string> normalize_media_extension(std::string_view ext);
// 32 lower-case hex digits, ".", a normalised media extension.
bool is_asset_name(std::string_view name);
// A valid name that names an existing regular file in the folder.
bool asset_exists(const std::filesystem::path& assets_dir, std::string_view name);

// Blocking. Returns the asset name; an existing asset of the right size is kept as it is.
Result<std::string> store_asset_bytes(const std::filesystem::path& assets_dir, const Bytes& bytes, std::string_view ext,
                                      std::uint64_t limit = 524'288'000);
// Takes an asset's bytes as they arrive into a temporary file in the store's folder and names the
// file after them once they are all there: a large asset is never held in memory. Blocking.
class AssetFileWriter : public ReplyStream {
 public:
  explicit AssetFileWriter(std::filesystem::path assets_dir, std::uint64_t limit = 524'288'000);
  ~AssetFileWriter() override;  // an uncommitted temporary file is removed
  AssetFileWriter(const AssetFileWriter&) = delete;
  AssetFileWriter& operator=(const AssetFileWriter&) = delete;

  // Starting again drops what came before.
  bool begin(std::optional<std::uint64_t> length) override;
  bool write(std::span<const std::uint8_t> piece) override;
  bool end() override { return true; }
  // Why begin or write said no, if they did.
  const std::optional<CommandError>& failure() const { return failure_; }
  // Puts the received file into the store; its asset name.
  Result<std::string> commit(std::string_view ext);

 private:
  struct Digest;
  bool fail(CommandError error);
  void discard();

  std::filesystem::path assets_dir_;
  std::uint64_t limit_;
  std::string temp_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::unique_ptr<Digest> digest_;
  std::optional<CommandError> failure_;
};

// Blocking. The stored bytes of a valid asset name.
Result<Bytes> read_asset(const std::filesystem::path& assets_dir, std::string_view name);

// {"dir", "sep"}
nlohmann::json asset_dir_info(const std::filesystem::path& assets_dir);
// The names, in order and with repeats, that are not stored.
nlohmann::json missing_assets(const std::filesystem::path& assets_dir, const std::vector<std::string>& names);

}  // namespace tessaron
