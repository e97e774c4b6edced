// Downloads a release's installer into the updates folder, hashing each piece as it arrives, and keeps
// it only when its length and SHA-512 match the manifest.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "lib/command_error.h"
#include "updater/update_fetch.h"
#include "updater/release_manifest.h"

namespace tessaron {

// Called with (received, total) at least every 256 KiB and once at the end.
using ProgressSink = std::function<void(std::uint64_t received, std::uint64_t total)>;

inline constexpr std::uint64_t kProgressStep = 262'144;
inline constexpr std::chrono::milliseconds kDownloadStallTimeout{60'000};

struct DownloadOptions {
  std::filesystem::path folder;  // the updates folder
  ProgressSink progress;
  std::chrono::milliseconds stall_timeout = kDownloadStallTimeout;
  // How the body is fetched (tests feed pieces of their own).
  std::function<Expected<long, HttpFailure>(const std::string& url, std::chrono::milliseconds stall, const BodySink&)>
      fetch = http_get_stream;
};

// "UPDATE_VERIFY_FAILED": an installer whose length or digest is not the manifest's.
CommandError verify_failed();

Result<std::filesystem::path> download_update(const Manifest& manifest, const DownloadOptions& options);

}  // namespace tessaron
