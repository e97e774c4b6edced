#include "service/avatars.h"

#include <array>
#include <fstream>
#include <iterator>

#include "lib/atomic_file.h"
#include "service/secrets.h"

namespace tessaron::service {

namespace {

constexpr std::array<std::string_view, 60> kShapes = {
    "apple", "avocado", "balloon", "barbell", "bear", "book", "brain", "bull", "bunny", "cactus",
    "camera", "cat", "chat", "cloud", "controller", "cupcake", "diamond", "donut", "drop", "duck",
    "egg", "fish", "flame", "flower", "fox", "frog", "ghost", "heart", "house", "icecream",
    "leaf", "lightbulb", "magnifier", "moon", "mug", "mushroom", "octopus", "owl", "paint-brush", "palette",
    "pear", "penguin", "pizza", "planet", "riceball", "robot", "rocket", "shield", "sprout", "star",
    "strawberry", "sun", "toast", "tree", "turtle", "tv", "ufo", "watering-can", "whale", "witch-hat"};
constexpr std::size_t kColorCount = 24;
constexpr std::array<std::string_view, 4> kExpressions = {"neutral", "happy", "left", "right"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view part) {
  for (std::string_view item : list) {
    if (item == part) return true;
  }
  return false;
}

bool valid_color(std::string_view part) {
  if (part.size() != 3 || part[0] != 'c' || part[1] < '0' || part[1] > '9' || part[2] < '0' || part[2] > '9') {
    return false;
  }
  return static_cast<std::size_t>((part[1] - '0') * 10 + (part[2] - '0')) < kColorCount;
}

std::string color_id(std::size_t index) {
  return std::string("c") + static_cast<char>('0' + index / 10) + static_cast<char>('0' + index % 10);
}

bool starts_with(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// Names the service made: 43 base64url characters and an extension; nothing else reaches the disk.
bool valid_photo_name(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot != 43) return false;
  for (std::size_t i = 0; i < dot; ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) {
      return false;
    }
  }
  const std::string_view ext = name.substr(dot + 1);
  return ext == "png" || ext == "jpg" || ext == "gif" || ext == "webp";
}

std::string extension_of(std::string_view media_type) {
  if (media_type == "image/png") return "png";
  if (media_type == "image/jpeg") return "jpg";
  if (media_type == "image/gif") return "gif";
  return "webp";
}

// The address this service was reached at; none when the Host header holds anything but a host
// name, an address and a port.
std::optional<std::string> own_origin(const ServiceRequest& request, const std::string& scheme) {
  const auto host = request.header("host");
  if (!host || host->empty() || host->size() > 255) return std::nullopt;
  for (char c : *host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '-' || c == ':' || c == '[' || c == ']';
    if (!plain) return std::nullopt;
  }
  return scheme + "://" + *host;
}

}  // namespace

bool valid_avatar_spec(std::string_view spec) {
  const std::size_t first = spec.find('.');
  if (first == std::string_view::npos) return false;
  const std::size_t second = spec.find('.', first + 1);
  if (second == std::string_view::npos || spec.find('.', second + 1) != std::string_view::npos) return false;
  return listed(kShapes, spec.substr(0, first)) && valid_color(spec.substr(first + 1, second - first - 1)) &&
         listed(kExpressions, spec.substr(second + 1));
}

std::string default_avatar_spec(std::string_view user_id) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : user_id) hash = (hash ^ c) * 16777619u;
  const std::size_t shape = hash % kShapes.size();
  const std::size_t color = (hash / kShapes.size()) % kColorCount;
  return std::string(kShapes[shape]) + "." + color_id(color) + "." + std::string(kExpressions[1]);
}

std::optional<std::string> photo_media_type(std::string_view bytes) {
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts_with(bytes, "\xFF\xD8\xFF")) return "image/jpeg";
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a")) return "image/gif";
  if (bytes.size() >= 12 && starts_with(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP") return "image/webp";
  return std::nullopt;
}

AvatarStore::AvatarStore(Database& db, std::filesystem::path photo_folder, std::string scheme)
    : db_(db), folder_(std::move(photo_folder)), scheme_(std::move(scheme)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  db_.with([](sqlite3* db) {
    Statement(db,
              "CREATE TABLE IF NOT EXISTS avatars(user_id TEXT PRIMARY KEY, spec TEXT NOT NULL, source TEXT NOT NULL, "
              "photo TEXT, updated_ms INTEGER NOT NULL)")
        .run();
  });
}

AvatarChoice AvatarStore::load(sqlite3* db, const std::string& user_id) {
  Statement select(db, "SELECT spec, source, photo FROM avatars WHERE user_id = ?");
  select.bind(1, user_id);
  if (!select.step()) return AvatarChoice{default_avatar_spec(user_id), "avatar", std::nullopt};
  return AvatarChoice{select.text(0), select.text(1), select.optional_text(2)};
}

void AvatarStore::save(sqlite3* db, const std::string& user_id, const AvatarChoice& choice) {
  Statement(db,
            "INSERT INTO avatars(user_id, spec, source, photo, updated_ms) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(user_id) DO UPDATE SET spec = excluded.spec, source = excluded.source, "
            "photo = excluded.photo, updated_ms = excluded.updated_ms")
      .bind(1, user_id)
      .bind(2, choice.spec)
      .bind(3, choice.source)
      .bind(4, choice.photo_name)
      .bind(5, now_ms())
      .run();
}

nlohmann::json AvatarStore::info(const std::string& user_id, const ServiceRequest& request) {
  const AvatarChoice current = choice(user_id);
  const auto origin = own_origin(request, scheme_);
  nlohmann::json photo_url = nullptr;
  if (current.photo_name && origin) photo_url = *origin + "/avatars/photos/" + *current.photo_name;
  nlohmann::json out = nlohmann::json::object();
  out["spec"] = current.spec;
  out["source"] = current.source;
  out["photoUrl"] = photo_url;
  out["imageUrl"] = current.source == "photo" && photo_url.is_string()
                        ? photo_url.get<std::string>()
                        : std::string(kAvatarImageBase) + "/" + current.spec + ".webp";
  return out;
}

std::string AvatarStore::image_url(const std::string& user_id, const ServiceRequest& request) {
  return info(user_id, request)["imageUrl"].get<std::string>();
}

AvatarChoice AvatarStore::choice(const std::string& user_id) {
  return db_.with([&](sqlite3* db) { return load(db, user_id); });
}

bool AvatarStore::set_source(const std::string& user_id, std::string_view source) {
  return db_.transaction([&](sqlite3* db) {
    AvatarChoice current = load(db, user_id);
    if (source == "photo" && !current.photo_name) return false;
    current.source = std::string(source);
    save(db, user_id, current);
    return true;
  });
}

void AvatarStore::set_spec(const std::string& user_id, std::string_view spec) {
  db_.transaction([&](sqlite3* db) {
    AvatarChoice current = load(db, user_id);
    current.spec = std::string(spec);
    current.source = "avatar";
    save(db, user_id, current);
  });
}

bool AvatarStore::put_photo(const std::string& user_id, std::string_view bytes, std::string_view media_type) {
  const std::string name = random_token() + "." + extension_of(media_type);
  AtomicWrite plan;
  plan.folder = folder_.string();
  plan.temp_prefix = ".upload-";
  plan.target = (folder_ / name).string();
  plan.mode = 0600;
  if (replace_file_atomically(plan, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
    return false;
  }
  const auto replaced = db_.transaction([&](sqlite3* db) {
    AvatarChoice current = load(db, user_id);
    const auto old = current.photo_name;
    current.photo_name = name;
    current.source = "photo";
    save(db, user_id, current);
    return old;
  });
  std::error_code ec;
  if (replaced && valid_photo_name(*replaced)) std::filesystem::remove(folder_ / *replaced, ec);
  return true;
}

std::optional<StoredPhoto> AvatarStore::photo(std::string_view name) {
  if (!valid_photo_name(name)) return std::nullopt;
  const bool known = db_.with([&](sqlite3* db) {
    Statement select(db, "SELECT 1 FROM avatars WHERE photo = ?");
    select.bind(1, name);
    return select.step();
  });
  if (!known) return std::nullopt;
  std::ifstream in(folder_ / std::string(name), std::ios::binary);
  if (!in) return std::nullopt;
  StoredPhoto out;
  out.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  out.media_type = photo_media_type(out.bytes).value_or("application/octet-stream");
  return out;
}

}  // namespace tessaron::service
