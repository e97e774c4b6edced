#include "platform/asset_scheme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

#include "../../config/app_config.h"
#include "lib/host.h"
#include "platform/main_thread.h"

namespace tessaron::platform {

namespace fs = std::filesystem;

namespace {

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

SchemeResponse read_asset_response(const fs::path& file, const std::string& range_header) {
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st{};
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) close(fd);
    return text_response(404, "not found");
  }
  const std::uint64_t size = std::uint64_t(st.st_size);
  SchemeResponse response;
  response.content_type = media_type(file);
  response.headers = {
      {"Accept-Ranges", "bytes"},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-cache"},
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
    return r;
  }
  std::uint64_t first = 0, count = size;
  if (range) {
    first = range->first;
    count = std::min(range->last - range->first + 1, kMaxRangeBytes);
    response.status = 206;
    response.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" +
                                                        std::to_string(first + count - 1) + "/" + std::to_string(size));
  }
  response.body.resize(count);
  const bool ok = read_at(fd, first, response.body);
  close(fd);
  if (!ok) return text_response(500, "read failed");
  return response;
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
  std::thread([held, file = *file, range = request_header(request, "Range")] {
    auto response = std::make_shared<SchemeResponse>(with_cors(read_asset_response(file, range)));
    run_on_main([held, response] {
      finish_request(held, std::move(*response));
      g_object_unref(held);
    });
  }).detach();
}

}  // namespace tessaron::platform
