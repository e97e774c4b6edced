#include "platform/asset_scheme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <functional>

#include "../../config/app_config.h"
#include "lib/host.h"
#include "platform/allocator_scavenger.h"
#include "platform/main_thread.h"
#include "platform/request_workers.h"
#include "platform/stand_in_pictures.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

namespace {

// A stream at least this long (a video) ends the allocator's hold at start (allocator_scavenger.h).
constexpr std::uint64_t kLongStream = 16ull << 20;

// One range answer is capped so that a media element seeking in a large video never makes the host
// hold the whole file; players ask again for the rest.
constexpr std::uint64_t kMaxRangeBytes = 16 * 1024 * 1024;

std::string media_type(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg") return "image/jpeg";
  if (ext == ".gif") return "image/gif";
  if (ext == ".webp") return "image/webp";
  if (ext == ".bmp") return "image/bmp";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".mp4" || ext == ".m4v") return "video/mp4";
  if (ext == ".webm") return "video/webm";
  if (ext == ".mov") return "video/quicktime";
  return "application/octet-stream";
}

bool read_at(int fd, std::uint64_t offset, std::vector<std::uint8_t>& out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = pread(fd, out.data() + done, out.size() - done, off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// The page reads assets cross-origin: let it see the answer and the headers that describe it.
SchemeResponse with_cors(SchemeResponse response) {
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(config::kPageOrigin));
  response.headers.emplace_back("Access-Control-Expose-Headers",
                                "Content-Range, Accept-Ranges, Content-Security-Policy, X-Content-Type-Options");
  return response;
}

}  // namespace

namespace {

// The answer to one asset request. A whole file is not read here: its descriptor is handed over
// and the web view streams it, so a large video never sits in memory.
struct AssetAnswer {
  SchemeResponse response;
  int stream_fd = -1;  // when set, the body is this file from its start, response.body stays empty
  std::uint64_t stream_length = 0;
};

AssetAnswer read_asset_answer(const fs::path& file, const std::string& range_header) {
  AssetAnswer answer;
  // Non-blocking open: a FIFO under an asset name must not hold a reader thread.
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) close(fd);
    answer.response = text_response(404, "not found");
    return answer;
  }
  const std::uint64_t size = std::uint64_t(st.st_size);
  SchemeResponse& response = answer.response;
  response.content_type = media_type(file);
  response.headers = {
      {"Accept-Ranges", "bytes"},
      {"X-Content-Type-Options", "nosniff"},
      // A stored asset is named by the digest of its bytes: an address never shows other bytes, so the
      // web view may keep what it read instead of reading the file again for every picture shown.
      {"Cache-Control", "max-age=31536000, immutable"},
  };
  // A stored SVG is user content: it may style itself but never run script or load anything.
  if (file.extension() == ".svg")
    response.headers.emplace_back("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; sandbox");
  bool unsatisfiable = false;
  const auto range = parse_range(range_header, size, unsatisfiable);
  if (unsatisfiable) {
    close(fd);
    auto r = text_response(416, "range not satisfiable");
    r.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
    answer.response = std::move(r);
    return answer;
  }
  if (!range) {
    answer.stream_fd = fd;
    answer.stream_length = size;
    return answer;
  }
  const std::uint64_t first = range->first;
  const std::uint64_t count = std::min(range->last - range->first + 1, kMaxRangeBytes);
  response.status = 206;
  response.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(first + count - 1) +
                                                      "/" + std::to_string(size));
  response.body.resize(count);
  const bool ok = read_at(fd, first, response.body);
  close(fd);
  if (!ok) answer.response = text_response(500, "read failed");
  return answer;
}

}  // namespace

void serve_asset(WebKitURISchemeRequest* request, const fs::path& assets_dir) {
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (method && std::string_view(method) != "GET" && std::string_view(method) != "HEAD") {
    finish_request(request, with_cors(text_response(405, "method not allowed")));
    return;
  }
  const auto file = asset_file_for(webkit_uri_scheme_request_get_path(request), assets_dir);
  if (!file) {
    finish_request(request, with_cors(text_response(404, "not found")));
    return;
  }
  // File reads stay off the window's thread.
  auto* held = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request));
  asset_readers().run([held, file = *file, range = request_header(request, "Range")] {
    auto answer = std::make_shared<AssetAnswer>(read_asset_answer(file, range));
    answer->response = with_cors(std::move(answer->response));
    run_on_main([held, answer] {
      // A long stream allocates and frees as it goes: the allocator must be returning memory by then.
      if (answer->stream_fd >= 0 && answer->stream_length >= kLongStream) resume_allocator_scavenger();
      if (answer->stream_fd >= 0)
        finish_request_streaming(held, std::move(answer->response), answer->stream_fd, answer->stream_length);
      else
        finish_request(held, std::move(answer->response));
      g_object_unref(held);
    });
  });
}

void serve_stand_in_picture(WebKitURISchemeRequest* request, const StandInPicture& picture) {
  // Drawing takes tens of milliseconds: never on the window's thread.
  auto* held = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request));
  picture_drawers().run([held, picture] {
    static const auto user_cache = user_cache_home();
    static StandInPictureCache cache(user_cache.value_or(fs::path()));
    auto bytes = user_cache ? cache.bytes(picture) : draw_stand_in_picture(picture);
    auto response = std::make_shared<SchemeResponse>();
    if (bytes) {
      response->content_type = "image/webp";
      response->body = std::move(*bytes);
      // The same address always draws the same picture.
      response->headers = {{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "max-age=86400"}};
    } else {
      *response = text_response(500, bytes.error().message);
    }
    run_on_main([held, response] {
      finish_request(held, std::move(*response));
      g_object_unref(held);
    });
  });
}

}  // namespace tessaron::platform
