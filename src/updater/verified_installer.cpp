/*
 * Turns a downloaded installer into a program that can be started only after its bytes were
 * checked. The open function copies the file into memory, seals the copy, reopens it read-only and
 * only then compares its digest with the manifest, so no write can fall between check and start. A
 * VerifiedInstaller is made only at the end of that path and owns the read-only descriptor that
 * start passes on.
 */
#include "updater/verified_installer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "lib/detached_process.h"
#include "lib/write_all.h"
#include "updater/download_update.h"
#include "updater/sha512.h"

#ifndef MFD_EXEC
// For headers that do not define the flag yet.
#define MFD_EXEC 0x0010U
#endif

namespace tessaron {

namespace {

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

// Closes on every way out unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Leaves -1 behind, so the destructor closes nothing.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Memory-backed and executable; kernels before 6.3 know no MFD_EXEC and make it executable anyway.
int create_private_file() {
  const int fd = ::memfd_create("tessaron-installer", MFD_CLOEXEC | MFD_ALLOW_SEALING | MFD_EXEC);
  // EINVAL is the answer to an unknown flag; other errors go to the caller with errno as it is.
  if (fd >= 0 || errno != EINVAL) return fd;
  return ::memfd_create("tessaron-installer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

// Mismatch is a source of the wrong length; Failed is a read or write error.
enum class Copied { Whole, Mismatch, Failed };

// At most limit + 1 bytes: more than the manifest's size can only fail.
Copied copy_up_to(int from, int to, std::uint64_t limit) {
  std::vector<std::uint8_t> buffer(1 << 16);
  std::uint64_t total = 0;
  // The loop goes on at total == limit, so one more read must find the end of the file. With limit
  // 100 and a source of 150 bytes, the first read brings total to 150, the loop ends and the
  // result is Mismatch.
  while (total <= limit) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Copied::Failed;
    if (n == 0) break;
    if (write_all(to, std::span<const std::uint8_t>(buffer.data(), std::size_t(n)))) return Copied::Failed;
    total += std::uint64_t(n);
  }
  return total == limit ? Copied::Whole : Copied::Mismatch;
}

std::optional<std::string> digest_of(int fd, std::uint64_t size) {
  Sha512 digest;
  std::vector<std::uint8_t> buffer(1 << 16);
  std::uint64_t at = 0;
  while (at < size) {
    // pread takes its own position and leaves the descriptor's offset at the start of the file.
    const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), off_t(at));
    if (n < 0 && errno == EINTR) continue;
    // Zero means that the file ended before size bytes, so there is no digest to compare.
    if (n <= 0) return std::nullopt;
    digest.update(buffer.data(), std::size_t(n));
    at += std::uint64_t(n);
  }
  return digest.finish_base64();
}

}  // namespace

Result<VerifiedInstaller> VerifiedInstaller::open(const std::filesystem::path& path, const Manifest& manifest) {
  Descriptor source(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (source.get() < 0) return verify_failed();
  // Asks about the opened descriptor, not the path, so the file examined is the file copied.
  struct stat info {};
  if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) return verify_failed();

  Descriptor copy(create_private_file());
  if (copy.get() < 0) return error_from_io(last_error());
  // A wrong length is a failed verification, while an input or output error is reported as itself.
  switch (copy_up_to(source.get(), copy.get(), manifest.size)) {
    case Copied::Whole: break;
    case Copied::Mismatch: return verify_failed();
    case Copied::Failed: return error_from_io(last_error());
  }
  // The first three seals fix length and content; F_SEAL_SEAL keeps the set of seals from being
  // changed.
  if (::fcntl(copy.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    return error_from_io(last_error());
  }
  // Run from a read-only descriptor: a program open for writing cannot be started.
  const std::string self = "/proc/self/fd/" + std::to_string(copy.get());
  // Opening the /proc entry gives a new open file description on the same memory file. A dup would
  // share the old one and its write access.
  Descriptor sealed(::open(self.c_str(), O_RDONLY | O_CLOEXEC));
  if (sealed.get() < 0) return error_from_io(last_error());
  ::close(copy.release());

  // The sealed bytes are the ones checked, and the ones that run.
  const auto digest = digest_of(sealed.get(), manifest.size);
  if (!digest || *digest != manifest.sha512) return verify_failed();
  // The descriptor passes to the result; on the earlier returns Descriptor closes it.
  return VerifiedInstaller(sealed.release());
}

VerifiedInstaller::~VerifiedInstaller() {
  if (fd_ >= 0) ::close(fd_);
}

Expected<pid_t, std::string> VerifiedInstaller::start(const std::vector<std::string>& args,
                                                      const std::vector<std::string>& environment) const {
  return start_detached_file(fd_, args, environment);
}

}  // namespace tessaron
