/*
 * Keeps media files in one folder under names made from their content: 32 hex digits of SHA-256, a
 * dot and a normalised extension, so equal bytes of one type share one file. Bytes come in whole
 * through store_asset_bytes, or in pieces through AssetFileWriter, called in the order begin,
 * write, commit. Both routes hash the bytes, keep a stored file of the same name and size, and
 * otherwise rename a finished temporary file into place. Reads and lookups check a name with
 * is_asset_name before joining it to the folder path.
 */
#include "lib/assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include <openssl/evp.h>

#include "lib/path_text.h"
#include "lib/atomic_file.h"
#include "lib/byte_buffer.h"
#include "lib/files.h"
#include "lib/private_folder.h"
#include "lib/write_all.h"
#include "text/utf8.h"

namespace tessaron {

namespace {

constexpr std::array<std::string_view, 11> kMediaExtensions = {"png", "jpg",  "jpeg", "gif", "webp", "bmp",
                                                               "svg", "mp4", "webm", "mov", "m4v"};

// Must be called right after the call that failed, because later system calls can overwrite errno.
std::error_code last_error() { return {errno, std::system_category()}; }

// An asset's name is the first half of its SHA-256 in hex.
std::string digest_prefix_hex(const unsigned char* digest) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // Sixteen bytes at two digits each give the 32 characters that is_asset_name expects; a byte
  // 0x3f becomes "3f".
  for (int i = 0; i < 16; ++i) {
    out.push_back(digits[digest[i] >> 4]);
    out.push_back(digits[digest[i] & 15]);
  }
  return out;
}

std::string digest_prefix_hex(const Bytes& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  return digest_prefix_hex(digest);
}

// A stored asset is trusted only when its size matches; a truncated one is rewritten.
bool stored_whole(const std::filesystem::path& target, std::uint64_t size) {
  struct stat st {};
  return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == size;
}

CommandError asset_too_large() { return command_error("FILE_TOO_LARGE", "The file is too large", 413); }

}  // namespace

// The match is exact, so "PNG" and ".png" fail here unless normalize_media_extension has cleaned
// them first.
bool is_supported_media(std::string_view ext) {
  for (auto known : kMediaExtensions) {
    if (ext == known) return true;
  }
  return false;
}

// The steps run in a fixed order: " .JPEG" loses its space, then its dot, becomes "jpeg" and ends
// as "jpg". Folding the two spellings together keeps the same picture from being stored under two
// names. An empty extension matches nothing in the list and is refused.
Result<std::string> normalize_media_extension(std::string_view ext) {
  std::string_view trimmed = trim_unicode_whitespace(ext);
  while (!trimmed.empty() && trimmed.front() == '.') trimmed.remove_prefix(1);
  std::string out(trimmed);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (out == "jpeg") out = "jpg";
  if (!is_supported_media(out)) return command_error("UNSUPPORTED_FILE", "This media type is not supported", 400);
  return out;
}

bool is_asset_name(std::string_view name) {
  const size_t dot = name.find('.');
  // This also rejects names with no dot (npos) and names shorter than 33 characters, so the index
  // loop and substr(33) below stay in range.
  if (dot != 32) return false;
  for (size_t i = 0; i < 32; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  const std::string_view ext = name.substr(33);
  auto normal = normalize_media_extension(ext);
  // The extension must already be in normal form: "PNG", "jpeg" and ".png" after the first dot all
  // fail. A name that passes therefore holds no slash and stays inside the folder.
  return normal.ok() && normal.value() == ext;
}

bool asset_exists(const std::filesystem::path& assets_dir, std::string_view name) {
  if (!is_asset_name(name)) return false;
  struct stat st {};
  const auto path = assets_dir / std::string(name);
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Result<std::string> store_asset_bytes(const std::filesystem::path& assets_dir, const Bytes& bytes, std::string_view ext,
                                      std::uint64_t limit) {
  if (bytes.empty()) return command_error("VALIDATION_ERROR", "Empty file", 400);
  if (bytes.size() > limit) return asset_too_large();
  // The type is settled before hashing, so an unsupported file costs no digest work and leaves
  // nothing on disk.
  auto normal = normalize_media_extension(ext);
  if (!normal) return std::move(normal).error();
  const std::string name = digest_prefix_hex(bytes) + "." + normal.value();
  const auto target = assets_dir / name;

  if (stored_whole(target, bytes.size())) return name;
  if (auto error = create_private_folder(assets_dir)) return error_from_io(error);
  // Each put has its own temporary file, so identical puts at the same moment both succeed.
  const AtomicWrite plan{assets_dir.string(), name + ".", ".part", target.string(), S_IRUSR | S_IWUSR, std::nullopt};
  if (auto failure = replace_file_atomically(plan, bytes)) return error_from_io(failure);
  return name;
}

// Defined here so that the header needs no OpenSSL types. The unique_ptr frees the context when
// the writer is destroyed or begin replaces the digest.
struct AssetFileWriter::Digest {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

AssetFileWriter::AssetFileWriter(std::filesystem::path assets_dir, std::uint64_t limit)
    : assets_dir_(std::move(assets_dir)), limit_(limit) {}

AssetFileWriter::~AssetFileWriter() { discard(); }

// Can be called repeatedly: the cleared descriptor and path mark that there is nothing left to
// close or delete. It leaves failure_ alone, so the reason outlives the temporary file.
void AssetFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
  fd_ = -1;
  temp_.clear();
}

bool AssetFileWriter::fail(CommandError error) {
  failure_ = std::move(error);
  discard();
  return false;
}

// A declared length over the limit is refused before any file is made. Without a length, write
// enforces the limit as the bytes arrive.
bool AssetFileWriter::begin(std::optional<std::uint64_t> length) {
  discard();
  failure_.reset();
  size_ = 0;
  if (length && *length > limit_) return fail(asset_too_large());
  if (auto error = create_private_folder(assets_dir_)) return fail(error_from_io(error));
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    temp_ = (assets_dir_ / ("incoming." + random_hex12() + ".part")).string();
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name collision is worth another random name; other errors would most likely repeat,
    // so they end the attempt.
    if (fd_ < 0 && errno != EEXIST) {
      const auto error = last_error();
      temp_.clear();
      return fail(error_from_io(error));
    }
  }
  if (fd_ < 0) {
    // The last name tried belongs to some other file. Forgetting it first keeps discard, called by
    // fail, from deleting that file.
    temp_.clear();
    return fail(error_from_io(std::make_error_code(std::errc::file_exists)));
  }
  digest_ = std::make_unique<Digest>();
  if (!digest_->context || EVP_DigestInit_ex(digest_->context.get(), EVP_sha256(), nullptr) != 1) {
    return fail(command_error("INTERNAL", "SHA-256 is not available", 500));
  }
  return true;
}

bool AssetFileWriter::write(std::span<const std::uint8_t> piece) {
  // No file is open before begin, after a failure or after a successful commit; failure_ is left
  // as it was.
  if (fd_ < 0) return false;
  // size_ never exceeds limit_, so the subtraction cannot wrap, while adding the two sizes could.
  // With a limit of 100 and 90 received, a piece of 10 fits and one of 11 fails the transfer.
  if (piece.size() > limit_ - size_) return fail(asset_too_large());
  if (auto error = write_all(fd_, piece)) return fail(error_from_io(error));
  EVP_DigestUpdate(digest_->context.get(), piece.data(), piece.size());
  size_ += piece.size();
  return true;
}

Result<std::string> AssetFileWriter::commit(std::string_view ext) {
  if (failure_) return *failure_;
  if (fd_ < 0 || size_ == 0) return command_error("VALIDATION_ERROR", "Empty file", 400);
  // Checked before the digest is finalised, which can be done only once. After a refused extension
  // the temporary file is still there, so commit can be called again with another one.
  auto normal = normalize_media_extension(ext);
  if (!normal) return std::move(normal).error();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(digest_->context.get(), digest, &length);
  const std::string name = digest_prefix_hex(digest) + "." + normal.value();
  const auto target = assets_dir_ / name;
  // The same content is already stored, so the received copy is dropped and the existing name
  // returned.
  if (stored_whole(target, size_)) {
    discard();
    return name;
  }
  // Syncing before the rename keeps the final name from pointing at data that has not reached the
  // disk. Both paths are in the same folder, so the rename replaces the target in one step.
  if (::fsync(fd_) != 0 || ::rename(temp_.c_str(), target.c_str()) != 0) {
    // Saved before discard, whose close and unlink may change errno.
    const auto error = last_error();
    discard();
    return error_from_io(error);
  }
  ::close(fd_);
  fd_ = -1;
  temp_.clear();
  return name;
}

Result<Bytes> read_asset(const std::filesystem::path& assets_dir, std::string_view name) {
  if (!is_asset_name(name)) return command_error("VALIDATION_ERROR", "Invalid asset name", 400);
  const auto path = assets_dir / std::string(name);
  // O_NONBLOCK keeps the open from waiting if the name turns out to be a FIFO; the fstat check
  // then turns away whatever is not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return map_io_error(last_error(), "ASSET_READ_FAILED");
  Bytes bytes;
  struct stat st {};
  std::error_code failure;
  if (::fstat(fd, &st) != 0) {
    // Errors are recorded rather than returned from here on, so that every path reaches the close
    // below.
    failure = last_error();
  } else if (!S_ISREG(st.st_mode)) {
    failure = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
  } else {
    grow_bytes(bytes, static_cast<size_t>(st.st_size));
    size_t total = 0;
    while (total < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        failure = last_error();
        break;
      }
      if (n == 0) break;
      total += static_cast<size_t>(n);
    }
    // If the file shrank after fstat, the read ends early and the unfilled tail is cut off.
    bytes.resize(total);
  }
  ::close(fd);
  if (failure) return map_io_error(failure, "ASSET_READ_FAILED");
  return bytes;
}

nlohmann::json asset_dir_info(const std::filesystem::path& assets_dir) {
  nlohmann::json out = nlohmann::json::object();
  // The text form keeps a folder that is not UTF-8 exact, so the asset scheme finds it again.
  out["dir"] = path_to_text(assets_dir.string());
  out["sep"] = "/";
  return out;
}

// A malformed name counts as missing too, since asset_exists answers false for it.
nlohmann::json missing_assets(const std::filesystem::path& assets_dir, const std::vector<std::string>& names) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& name : names) {
    if (!asset_exists(assets_dir, name)) out.push_back(name);
  }
  return out;
}

}  // namespace tessaron
