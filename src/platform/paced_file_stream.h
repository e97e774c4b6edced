// A file's bytes for the web view, read at the pace its page takes them (see StreamPacer).
#pragma once

#include <gio/gio.h>

#include <cstdint>

namespace tessaron::platform {

// Takes the descriptor; reads run on GIO's worker threads, so a pause never holds the window.
GInputStream* paced_file_stream_new(int fd, std::uint64_t length);

}  // namespace tessaron::platform
