// The release manifest (one small JSON object naming the newest release and its installer) and the
// comparison of version texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaron {

struct Manifest {
  std::string version;
  std::string url;
  std::string sha512;  // standard base64 with padding, compared as exact text
  std::uint64_t size = 0;
  std::optional<std::string> deb_url;  // read and kept, never used
};

// A manifest is a few hundred bytes; a longer body is not one.
inline constexpr std::size_t kManifestMaxBytes = 64 * 1024;

// None when the text is not exactly one valid manifest object: a missing or mistyped key, a key given
// twice, a byte order mark, or anything but white space after the object.
std::optional<Manifest> parse_manifest(std::string_view text);

using VersionTriple = std::array<std::uint64_t, 3>;

// (major, minor, patch); unreadable pieces count as 0. Never fails.
VersionTriple parse_version(std::string_view text);

// True when candidate is newer than reference: the triples first, then a release is newer than a
// pre-release of the same triple, and two pre-releases compare by their dot-separated identifiers.
// Build suffixes play no part.
bool is_newer_version(std::string_view candidate, std::string_view reference);

// The installer's file name: the last "/" segment of the url before any "?" or "#", kept as written;
// none for "", ".", "..", or a name with "\" or ":".
std::optional<std::string> installer_file_name(std::string_view url);

}  // namespace tessaron
