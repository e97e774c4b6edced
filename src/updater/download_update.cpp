/*
 * Streams the installer to disk through a sink that counts, hashes and writes each piece, then
 * returns its path only if length and digest both match. The file is created when the first piece
 * arrives, so a request that fails before any body makes none. Failures inside the sink are kept
 * in write_error, because returning false only tells the fetch to stop.
 */
#include "updater/download_update.h"

#include "updater/sha512.h"
#include "updater/update_fetch.h"
#include "updater/updates_folder.h"

namespace tessaron {

CommandError verify_failed() {
  return command_error("UPDATE_VERIFY_FAILED", "The downloaded file did not match the release", 502);
}

Result<std::filesystem::path> download_update(const Manifest& manifest, const DownloadOptions& options) {
  // The name is checked before the folder is reset, so a bad URL leaves the folder untouched.
  const auto name = installer_file_name(manifest.url);
  if (!name) return command_error("VALIDATION_ERROR", "Bad update URL", 400);
  if (auto reset = reset_updates_folder(options.folder); !reset) return std::move(reset).error();
  const auto path = options.folder / *name;

  std::optional<InstallerFile> file;
  std::optional<CommandError> write_error;
  Sha512 digest;
  std::uint64_t received = 0, reported = 0;
  const BodySink sink = [&](std::span<const std::uint8_t> piece) {
    if (!file) {
      auto created = InstallerFile::create(path);
      if (!created) {
        write_error = std::move(created).error();
        return false;
      }
      file.emplace(std::move(created).value());
    }
    received += piece.size();
    // Past the promised length the download can only fail: stop reading.
    if (received > manifest.size) return false;
    digest.update(piece.data(), piece.size());
    if (auto written = file->write(piece.data(), piece.size()); !written) {
      write_error = std::move(written).error();
      return false;
    }
    // With 600,000 bytes in pieces of 100,000 this reports at 300,000 and 600,000.
    if (received - reported >= kProgressStep || received == manifest.size) {
      reported = received;
      if (options.progress) options.progress(received, manifest.size);
    }
    return true;
  };
  auto transfer = options.fetch(manifest.url, options.stall_timeout, sink);
  // Whatever does not end verified leaves nothing behind.
  const auto discard = [&](CommandError error) {
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return error;
  };
  // Looked at before the transfer result, since http_get_stream returns a plain status when the
  // sink stopped it. An oversized body sets no write_error and goes on to fail the length test
  // below.
  if (write_error) return discard(std::move(*write_error));
  if (!transfer) {
    return discard(command_error_with_message("UPDATE_DOWNLOAD_FAILED", std::move(transfer.error().message), 502));
  }
  if (!file) {
    // An empty body still makes the (empty) installer file.
    auto created = InstallerFile::create(path);
    if (!created) return std::move(created).error();
    file.emplace(std::move(created).value());
  }
  if (auto finished = file->finish(); !finished) return discard(std::move(finished).error());

  if (received == manifest.size && digest.finish_base64() == manifest.sha512) return path;
  return discard(verify_failed());
}

}  // namespace tessaron
