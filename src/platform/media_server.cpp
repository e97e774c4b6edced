/*
 * Serves video files from one folder over plain HTTP on the loopback interface, with byte ranges
 * so that a player can seek. start() opens the listener, makes a random token and launches an
 * accept thread, which hands each connection to a thread of its own running serve(). url_for()
 * builds the addresses that serve() accepts: token first, then asset name. The threads share only
 * fields that are set before the first of them starts, so they read them without a lock. Each
 * connection carries one request and is then closed.
 */
#include "platform/media_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "lib/host.h"
#include "platform/asset_scheme.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

namespace {

// Checked before each read of up to 4096 bytes, so a head can end slightly above this limit and
// still be accepted.
constexpr std::size_t kMaxRequestHead = 16 * 1024;
// Caps a single 206 reply; a 200 reply to a request without a range is not capped.
constexpr std::uint64_t kMaxRangeBytes = 16 * 1024 * 1024;

// Loops because send() may take only part of the data. MSG_NOSIGNAL turns a client that hung up
// into a false result; otherwise SIGPIPE would by default end the whole process.
bool send_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

void send_status(int fd, int status, const char* reason, const std::string& extra = {}) {
  const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n" + extra + "\r\n";
  send_all(fd, head.data(), head.size());
}

// The key begins with a line break, so neither the request line nor the tail of a longer header
// name can match. Returns an empty string when the header is absent. The value is cut from the
// original head, so its case is kept.
std::string header_value(const std::string& head, const char* name) {
  // Case-insensitive search for "\r\n<name>:".
  std::string lower = head;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  std::string key = std::string("\r\n") + name + ":";
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  const size_t at = lower.find(key);
  if (at == std::string::npos) return {};
  size_t start = at + key.size();
  const size_t end = head.find("\r\n", start);
  while (start < end && head[start] == ' ') ++start;
  return head.substr(start, end - start);
}

const char* video_type(std::string_view name) {
  if (name.ends_with(".webm")) return "video/webm";
  if (name.ends_with(".mov")) return "video/quicktime";
  return "video/mp4";
}

}  // namespace

bool is_video_asset(std::string_view name) {
  return name.ends_with(".mp4") || name.ends_with(".webm") || name.ends_with(".mov") || name.ends_with(".m4v");
}

std::unique_ptr<MediaServer> MediaServer::start(fs::path assets_dir) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname() below writes the chosen one back into
  // addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return nullptr;
  }
  unsigned char random[16];
  if (RAND_bytes(random, sizeof random) != 1) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<MediaServer> server(new MediaServer);
  static const char* kHex = "0123456789abcdef";
  // Two hex digits per byte, high half first: 0xA7 becomes "a7", and 16 bytes give 32 characters.
  for (unsigned char b : random) {
    server->token_ += kHex[b >> 4];
    server->token_ += kHex[b & 15];
  }
  server->listener_ = fd;
  server->port_ = ntohs(addr.sin_port);
  server->assets_dir_ = std::move(assets_dir);
  const MediaServer* self = server.get();
  std::thread([self, fd] {
    for (;;) {
      const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) {
        // These errors concern one connection or a shortage that may pass, so the listener keeps
        // going; any other error ends the accept thread.
        if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE) continue;
        return;
      }
      std::thread([self, client] {
        self->serve(client);
        close(client);
      }).detach();
    }
  }).detach();
  return server;
}

// The server lives as long as the process; its threads are never joined.
MediaServer::~MediaServer() = default;

std::string MediaServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

// The name goes in unescaped, and serve() compares the raw path without decoding percent escapes.
std::string MediaServer::url_for(std::string_view asset_name) const {
  return origin() + "/" + token_ + "/" + std::string(asset_name);
}

void MediaServer::serve(int client) const {
  // The limit applies to each single recv() or send(), not to the request as a whole, so a stalled
  // client cannot hold its thread forever.
  timeval timeout{10, 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  std::string head;
  char buf[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    if (head.size() > kMaxRequestHead) return send_status(client, 431, "Request Header Fields Too Large");
    const ssize_t n = recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    head.append(buf, std::size_t(n));
  }
  const size_t line_end = head.find("\r\n");
  const std::string line = head.substr(0, line_end);
  const bool is_head = line.rfind("HEAD ", 0) == 0;
  if (line.rfind("GET ", 0) != 0 && !is_head) return send_status(client, 405, "Method Not Allowed");
  const size_t path_start = line.find(' ') + 1;
  const size_t path_end = line.find(' ', path_start);
  const std::string path = line.substr(path_start, path_end == std::string::npos ? std::string::npos : path_end - path_start);
  const std::string prefix = "/" + token_ + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
    return send_status(client, 404, "Not Found");
  const std::string name = path.substr(prefix.size());
  if (!is_asset_name(name) || !is_video_asset(name)) return send_status(client, 404, "Not Found");

  // O_NOFOLLOW refuses a name that is itself a symbolic link. Type and size are then read from the
  // open descriptor, so they describe the very file that is sent.
  const int fd = open((assets_dir_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) close(fd);
    return send_status(client, 404, "Not Found");
  }
  const std::uint64_t size = std::uint64_t(st.st_size);
  bool unsatisfiable = false;
  const auto range = parse_range(header_value(head, "Range"), size, unsatisfiable);
  if (unsatisfiable) {
    close(fd);
    return send_status(client, 416, "Range Not Satisfiable", "Content-Range: bytes */" + std::to_string(size) + "\r\n");
  }
  std::uint64_t first = 0, count = size;
  std::string reply;
  if (range) {
    first = range->first;
    // The range is inclusive at both ends, hence the + 1. An open range from 0 on a 100 MiB file
    // is cut to 16777216 bytes and announced as 0-16777215, so the player must ask again for the
    // rest.
    count = std::min(range->last - range->first + 1, kMaxRangeBytes);
    reply = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(first) + "-" +
            std::to_string(first + count - 1) + "/" + std::to_string(size) + "\r\n";
  } else {
    reply = "HTTP/1.1 200 OK\r\n";
  }
  reply += std::string("Content-Type: ") + video_type(name) + "\r\nContent-Length: " + std::to_string(count) +
           "\r\nAccept-Ranges: bytes\r\nX-Content-Type-Options: nosniff\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
  // HEAD gets the same headers as GET, including the length, but no body.
  if (!send_all(client, reply.data(), reply.size()) || is_head) {
    close(fd);
    return;
  }
  std::vector<char> chunk(1024 * 1024);
  std::uint64_t sent = 0;
  while (sent < count) {
    // Reads at an explicit offset, so a short read or send loop needs no seek. If the file shrinks
    // meanwhile, pread() returns 0 and the reply ends early.
    const ssize_t n = pread(fd, chunk.data(), std::size_t(std::min<std::uint64_t>(chunk.size(), count - sent)), off_t(first + sent));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || !send_all(client, chunk.data(), std::size_t(n))) break;
    sent += std::uint64_t(n);
  }
  close(fd);
}

}  // namespace tessaron::platform
