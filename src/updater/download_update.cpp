#include "updater/download_update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "updater/update_fetch.h"
#include "updater/updates_folder.h"

namespace tessaron {

namespace {

struct DigestDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class Sha512 {
 public:
  Sha512() : context_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(context_.get(), EVP_sha512(), nullptr); }
  void update(const std::uint8_t* data, std::size_t length) { EVP_DigestUpdate(context_.get(), data, length); }
  // Standard base64 with "=" padding: 88 characters.
  std::string finish_base64() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    std::string text(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest, int(length));
    text.resize(std::size_t(written));
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestDeleter> context_;
};

CommandError verify_failed() {
  return command_error("UPDATE_VERIFY_FAILED", "The downloaded file did not match the release", 502);
}

}  // namespace

Result<std::filesystem::path> download_update(const Manifest& manifest, const DownloadOptions& options) {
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
    if (received - reported >= kProgressStep || received == manifest.size) {
      reported = received;
      if (options.progress) options.progress(received, manifest.size);
    }
    return true;
  };
  auto transfer = options.fetch(manifest.url, options.stall_timeout, sink);
  if (write_error) return std::move(*write_error);
  if (!transfer) return command_error_with_message("UPDATE_DOWNLOAD_FAILED", std::move(transfer.error().message), 502);
  if (!file) {
    // An empty body still makes the (empty) installer file.
    auto created = InstallerFile::create(path);
    if (!created) return std::move(created).error();
    file.emplace(std::move(created).value());
  }
  if (auto finished = file->finish(); !finished) return std::move(finished).error();

  if (received == manifest.size && digest.finish_base64() == manifest.sha512) return path;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return verify_failed();
}

std::optional<std::string> file_sha512_if_size(const std::filesystem::path& path, std::uint64_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) != size) {
    ::close(fd);
    return std::nullopt;
  }
  Sha512 digest;
  std::vector<std::uint8_t> buffer(1 << 16);
  std::uint64_t total = 0;
  while (true) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    digest.update(buffer.data(), std::size_t(n));
    total += std::uint64_t(n);
  }
  ::close(fd);
  if (total != size) return std::nullopt;
  return digest.finish_base64();
}

bool installer_matches(const std::filesystem::path& path, const Manifest& manifest) {
  const auto digest = file_sha512_if_size(path, manifest.size);
  return digest && *digest == manifest.sha512;
}

}  // namespace tessaron
