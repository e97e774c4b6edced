/*
 * Wraps a file descriptor in a GInputStream whose reads are held back at intervals. Once a quantum
 * of bytes has been read, paced_read looks at the process's memory and sleeps for as long as
 * StreamPacer says. The counter and the pacer belong to the stream, so they carry over from one
 * read to the next. Closing releases the descriptor, and finalizing releases whatever is left.
 */
#include "platform/paced_file_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/stream_pacer.h"

namespace tessaron::platform {

namespace {

struct PacedFileStream {
  // Must stay first: GObject casts between this struct and its parent by address.
  GInputStream parent;
  int fd;
  std::uint64_t since_look;
  StreamPacer* pacer;  // null when the process's memory cannot be read
};

struct PacedFileStreamClass {
  GInputStreamClass parent_class;
};

G_DEFINE_TYPE(PacedFileStream, paced_file_stream, G_TYPE_INPUT_STREAM)

PacedFileStream* self_of(GInputStream* stream) { return reinterpret_cast<PacedFileStream*>(stream); }

// Sleeps in short steps so a cancelled load stops waiting.
void pause_for(std::chrono::microseconds pause, GCancellable* cancellable) {
  constexpr auto kStep = std::chrono::microseconds{5000};
  for (auto left = pause; left.count() > 0; left -= kStep) {
    if (g_cancellable_is_cancelled(cancellable)) return;
    std::this_thread::sleep_for(std::min<std::chrono::microseconds>(left, kStep));
  }
}

gssize paced_read(GInputStream* stream, void* buffer, gsize count, GCancellable* cancellable, GError** error) {
  PacedFileStream* self = self_of(stream);
  if (g_cancellable_set_error_if_cancelled(cancellable, error)) return -1;
  ssize_t n;
  do n = read(self->fd, buffer, count);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    // Saved first, because later calls may overwrite errno.
    const int code = errno;
    g_set_error_literal(error, G_IO_ERROR, g_io_error_from_errno(code), g_strerror(code));
    return -1;
  }
  self->since_look += std::uint64_t(n);
  // Bytes add up across reads, so small reads still reach a pause; the excess over a quantum is
  // dropped. The data is already in the buffer, so a cancelled pause still returns it.
  if (self->pacer && self->since_look >= StreamPacer::kQuantum) {
    self->since_look = 0;
    if (const auto resident = private_resident_bytes())
      pause_for(self->pacer->pause_after_quantum(*resident, StreamPacer::Clock::now()), cancellable);
  }
  return n;
}

gboolean paced_close(GInputStream* stream, GCancellable*, GError**) {
  PacedFileStream* self = self_of(stream);
  if (self->fd >= 0) close(self->fd);
  // Marks the descriptor as gone so finalize does not close it a second time, when the number may
  // belong to another file.
  self->fd = -1;
  return TRUE;
}

void paced_finalize(GObject* object) {
  PacedFileStream* self = reinterpret_cast<PacedFileStream*>(object);
  if (self->fd >= 0) close(self->fd);
  delete self->pacer;
  G_OBJECT_CLASS(paced_file_stream_parent_class)->finalize(object);
}

void paced_file_stream_class_init(PacedFileStreamClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = paced_finalize;
  G_INPUT_STREAM_CLASS(klass)->read_fn = paced_read;
  G_INPUT_STREAM_CLASS(klass)->close_fn = paced_close;
}

void paced_file_stream_init(PacedFileStream* self) {
  // -1 marks no descriptor, since 0 is a valid one.
  self->fd = -1;
  self->since_look = 0;
  self->pacer = nullptr;
}

}  // namespace

GInputStream* paced_file_stream_new(int fd, std::uint64_t length) {
  auto* self = static_cast<PacedFileStream*>(g_object_new(paced_file_stream_get_type(), nullptr));
  self->fd = fd;
  // A file shorter than one quantum never reaches a pause, so it skips the memory read.
  if (length < StreamPacer::kQuantum) return G_INPUT_STREAM(self);
  if (const auto resident = private_resident_bytes()) self->pacer = new StreamPacer(*resident, StreamPacer::Clock::now());
  return G_INPUT_STREAM(self);
}

}  // namespace tessaron::platform
