// Build tool: compresses the editor page's files with brotli and writes one blob plus a sorted index
// that the executable links in. Compressed files are cached per source file (size and mtime), so a
// rebuild only compresses what changed.
//
// usage: embed_assets <out.cpp> <out.blob> <cache-dir> (--tree <dir> <url-prefix> | --flat <dir> <url-prefix> <ext>)...
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Source {
  std::string url;
  fs::path file;
};

std::string extension_of(const fs::path& p) {
  std::string e = p.extension().string();
  if (!e.empty()) e.erase(0, 1);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return e;
}

std::string content_type(const fs::path& p) {
  static const std::map<std::string, std::string> kTypes = {
      {"html", "text/html; charset=utf-8"}, {"js", "text/javascript; charset=utf-8"},
      {"mjs", "text/javascript; charset=utf-8"}, {"css", "text/css; charset=utf-8"},
      {"json", "application/json"}, {"map", "application/json"},
      {"svg", "image/svg+xml"}, {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},
      {"gif", "image/gif"}, {"webp", "image/webp"}, {"ico", "image/x-icon"}, {"bmp", "image/bmp"},
      {"woff", "font/woff"}, {"woff2", "font/woff2"}, {"ttf", "font/ttf"}, {"otf", "font/otf"},
      {"txt", "text/plain; charset=utf-8"}, {"wasm", "application/wasm"}, {"xml", "application/xml"},
      {"mp4", "video/mp4"}, {"webm", "video/webm"},
  };
  auto it = kTypes.find(extension_of(p));
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

// Already-compressed formats (most of the bytes: the web fonts) gain nothing from any effort. For the
// rest, quality 11 costs some twenty times the CPU of 5 (half a minute on the bundled fonts) for well
// under one percent of the executable's size; decompressing is as fast either way.
int quality_for(const fs::path& p) {
  static const std::vector<std::string> kPacked = {"webp", "png", "jpg", "jpeg", "gif", "woff", "woff2", "mp4", "webm"};
  const std::string e = extension_of(p);
  return std::find(kPacked.begin(), kPacked.end(), e) != kPacked.end() ? 1 : 5;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& data) {
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

std::string compress(const std::string& raw, int quality) {
  size_t out_size = BrotliEncoderMaxCompressedSize(raw.size());
  if (out_size == 0) out_size = raw.size() + 1024;
  std::string out(out_size, '\0');
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, raw.size(),
                             reinterpret_cast<const uint8_t*>(raw.data()), &out_size,
                             reinterpret_cast<uint8_t*>(out.data())))
    throw std::runtime_error("brotli failed");
  out.resize(out_size);
  return out;
}

std::string cache_key(const std::string& url) {
  std::string k;
  for (char c : url) k += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
  return k;
}

// Returns the compressed bytes, from the cache when the source is unchanged.
std::string compressed_bytes(const Source& s, const fs::path& cache_dir, size_t& raw_size, int& fresh) {
  const auto size = fs::file_size(s.file);
  const auto mtime = fs::last_write_time(s.file).time_since_epoch().count();
  const std::string stamp = std::to_string(size) + " " + std::to_string(mtime) + " " + s.file.string();
  const fs::path data = cache_dir / (cache_key(s.url) + ".br");
  const fs::path meta = cache_dir / (cache_key(s.url) + ".stamp");
  raw_size = size;
  if (fs::exists(data) && fs::exists(meta) && read_file(meta) == stamp) return read_file(data);
  const std::string raw = read_file(s.file);
  raw_size = raw.size();
  std::string packed = compress(raw, quality_for(s.file));
  write_file(data, packed);
  write_file(meta, stamp);
  ++fresh;
  return packed;
}

std::string c_string(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') { out += '\\'; out += char(c); }
    else if (c < 0x20 || c >= 0x7f) { char buf[8]; std::snprintf(buf, sizeof buf, "\\%03o", c); out += buf; }
    else out += char(c);
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) {
    std::cerr << "usage: embed_assets <out.cpp> <out.blob> <cache-dir> sources...\n";
    return 2;
  }
  const fs::path out_cpp = argv[1], out_blob = argv[2], cache_dir = argv[3];
  fs::create_directories(cache_dir);
  std::vector<Source> sources;
  for (int i = 4; i < argc;) {
    const std::string kind = argv[i];
    if (kind == "--tree" && i + 2 < argc) {
      const fs::path root = argv[i + 1];
      std::string prefix = argv[i + 2];
      if (fs::is_directory(root))
        for (const auto& e : fs::recursive_directory_iterator(root))
          if (e.is_regular_file())
            sources.push_back({prefix + fs::relative(e.path(), root).generic_string(), e.path()});
      i += 3;
    } else if (kind == "--flat" && i + 3 < argc) {
      const fs::path root = argv[i + 1];
      const std::string prefix = argv[i + 2], ext = argv[i + 3];
      if (fs::is_directory(root))
        for (const auto& e : fs::directory_iterator(root))
          if (e.is_regular_file() && extension_of(e.path()) == ext)
            sources.push_back({prefix + e.path().filename().string(), e.path()});
      i += 4;
    } else {
      std::cerr << "embed_assets: bad argument " << kind << "\n";
      return 2;
    }
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.url < b.url; });
  sources.erase(std::unique(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.url == b.url; }),
                sources.end());

  std::ofstream blob(out_blob.string() + ".tmp", std::ios::binary | std::ios::trunc);
  std::ostringstream index;
  index << "// Generated by embed_assets. Do not edit.\n#include \"platform/embedded_assets.h\"\n\n"
        << "__asm__(\".section .rodata\\n.balign 16\\n.global tessaron_embed_blob\\ntessaron_embed_blob:\\n"
        << ".incbin \\\"" << fs::absolute(out_blob).string() << "\\\"\\n.byte 0\\n.previous\\n\");\n"
        << "extern \"C\" const unsigned char tessaron_embed_blob[];\n\n"
        << "namespace tessaron::embedded {\nconst EmbeddedFile kFiles[] = {\n";
  uint64_t offset = 0;
  int fresh = 0;
  for (const auto& s : sources) {
    size_t raw_size = 0;
    const std::string packed = compressed_bytes(s, cache_dir, raw_size, fresh);
    blob.write(packed.data(), std::streamsize(packed.size()));
    index << "  {" << c_string(s.url) << ", " << c_string(content_type(s.file)) << ", " << offset << "u, "
          << packed.size() << "u, " << raw_size << "u},\n";
    offset += packed.size();
  }
  if (sources.empty()) index << "  {\"\", \"\", 0u, 0u, 0u},\n";
  blob.close();
  if (!blob) throw std::runtime_error("cannot write " + out_blob.string());
  fs::rename(out_blob.string() + ".tmp", out_blob);
  index << "};\nconst std::size_t kFileCount = " << sources.size() << ";\n"
        << "const unsigned char* const kBlob = tessaron_embed_blob;\n}  // namespace tessaron::embedded\n";
  // Unchanged index: leave the file alone so that nothing downstream recompiles for it.
  const std::string text = index.str();
  if (!fs::exists(out_cpp) || read_file(out_cpp) != text) write_file(out_cpp, text);
  std::cout << "embedded " << sources.size() << " files (" << fresh << " compressed, " << offset << " bytes)\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "embed_assets: " << e.what() << "\n";
  return 1;
}
