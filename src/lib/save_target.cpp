/*
 * Finds the file a save will really write to by following symbolic links one at a time instead of
 * leaving that to the kernel. Each link is checked before it is read, and its target becomes the
 * next path to look at. The first path that is not a link ends the walk, and rules stricter than
 * for a direct path apply when a link led there. The result carries the final path and, for an
 * existing file, its stat data.
 */
#include "lib/save_target.h"

#include <unistd.h>

#include <cerrno>

#include "lib/files.h"
#include "lib/paths.h"

namespace tessaron {

namespace {

constexpr int kMaxLinks = 40;

std::error_code last_error() { return {errno, std::system_category()}; }

// A bare name such as "a.pptx" has an empty parent; "." stands for it, because stat fails on an
// empty path.
std::string folder_of(const std::string& path) {
  const std::string_view parent = parent_part(path);
  return parent.empty() ? std::string(".") : std::string(parent);
}

// A link may lead the save only when this user made it and nobody else may replace it.
Status check_link(const std::string& path, const struct stat& link) {
  if (link.st_uid != ::geteuid()) {
    return command_error("FILE_LOCKED", "Refused to save through a link that belongs to another user", 500);
  }
  struct stat folder {};
  // stat, not lstat: when the folder is itself reached through a link, the mode of the real folder
  // counts.
  if (::stat(folder_of(path).c_str(), &folder) != 0) return map_io_error(last_error(), "FILE_WRITE_FAILED");
  // The sticky bit marks folders that several users write to, such as /tmp.
  if ((folder.st_mode & S_ISVTX) != 0) {
    return command_error("FILE_LOCKED", "Refused to save through a link in a shared folder", 500);
  }
  return ok_status();
}

Result<std::string> read_link(const std::string& path, const struct stat& link) {
  // For some links, such as those in /proc, the reported size is 0, so 4096 bytes are taken
  // instead. readlink adds no terminator; the resize below cuts the text to the count it returned.
  std::string text(static_cast<size_t>(link.st_size > 0 ? link.st_size : 4096) + 1, '\0');
  const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
  if (n < 0) return map_io_error(last_error(), "FILE_WRITE_FAILED");
  text.resize(static_cast<size_t>(n));
  // An absolute target stands alone; a relative one starts from the link's folder, so "/a/l.pptx"
  // pointing to "b/x.pptx" gives "/a/b/x.pptx".
  if (!text.empty() && text.front() == '/') return text;
  const std::string_view parent = parent_part(path);
  return parent.empty() ? text : join_file_name(parent, text);
}

}  // namespace

Result<SaveTarget> resolve_save_target(const std::string& path) {
  std::string current = path;
  bool through_link = false;
  // Runs at most 41 times: 40 links can be followed and the last pass still examines their target.
  // A longer chain or a loop of links ends in the error after the loop.
  for (int depth = 0; depth <= kMaxLinks; ++depth) {
    struct stat st {};
    const bool found = ::lstat(current.c_str(), &st) == 0;
    // ENOENT is not a failure yet, since a save may create the file; errno is read before another
    // call can change it.
    if (!found && errno != ENOENT) return map_io_error(last_error(), "FILE_WRITE_FAILED");
    if (found && S_ISLNK(st.st_mode)) {
      if (auto checked = check_link(current, st); !checked) return std::move(checked).error();
      auto next = read_link(current, st);
      if (!next) return std::move(next).error();
      current = std::move(next).value();
      through_link = true;
      continue;
    }
    // Tested at the end of the chain, so links along the way may have other names. The comparison
    // ignores case: "A.PPTX" passes.
    if (through_link && lower_extension(current) != std::optional<std::string>("pptx")) {
      return command_error("VALIDATION_ERROR", "Only .pptx files can be saved; the link leads to another file type", 400);
    }
    if (!found) {
      // A missing file is made by the save, but never at the far end of a link.
      if (through_link) return command_error("FILE_NOT_FOUND", "The link leads to a file that does not exist", 404);
      return SaveTarget{current, std::nullopt};
    }
    // Folders, devices, pipes and sockets end here.
    if (!S_ISREG(st.st_mode)) return command_error("FILE_WRITE_FAILED", "The target is not a regular file", 500);
    return SaveTarget{current, st};
  }
  return map_io_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), "FILE_WRITE_FAILED");
}

}  // namespace tessaron
