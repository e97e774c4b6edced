/*
 * Checks avatar specs of the form shape.colour.expression and keeps one row per user in the
 * avatars table. A user without a row gets a default worked out from the id at each read, and
 * reading does not store it. The read methods all go through choice() to load(), while the two
 * setters load, change and save inside one transaction.
 */
#include "service/avatars.h"

#include <array>

namespace tessaron::service {

namespace {

// Order and length matter: default_avatar_spec picks by index, so a change here alters the picture
// of users who have no row. The count must match the names, as missing ones would become empty
// entries that listed() accepts.
constexpr std::array<std::string_view, 60> kShapes = {
    "apple", "avocado", "balloon", "barbell", "bear", "book", "brain", "bull", "bunny", "cactus",
    "camera", "cat", "chat", "cloud", "controller", "cupcake", "diamond", "donut", "drop", "duck",
    "egg", "fish", "flame", "flower", "fox", "frog", "ghost", "heart", "house", "icecream",
    "leaf", "lightbulb", "magnifier", "moon", "mug", "mushroom", "octopus", "owl", "paint-brush", "palette",
    "pear", "penguin", "pizza", "planet", "riceball", "robot", "rocket", "shield", "sprout", "star",
    "strawberry", "sun", "toast", "tree", "turtle", "tv", "ufo", "watering-can", "whale", "witch-hat"};
// Colours run from c00 to c23; valid_color and default_avatar_spec both take their bound from
// here.
constexpr std::size_t kColorCount = 24;
constexpr std::array<std::string_view, 4> kExpressions = {"neutral", "happy", "left", "right"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view part) {
  for (std::string_view item : list) {
    if (item == part) return true;
  }
  return false;
}

// Wants exactly 'c' and two digits, checked before the arithmetic: "c07" gives 7 and passes, "c24"
// is out of range, "c7" is too short.
bool valid_color(std::string_view part) {
  if (part.size() != 3 || part[0] != 'c' || part[1] < '0' || part[1] > '9' || part[2] < '0' || part[2] > '9') {
    return false;
  }
  return static_cast<std::size_t>((part[1] - '0') * 10 + (part[2] - '0')) < kColorCount;
}

// Writes two digits, so 7 becomes "c07"; the index must stay below 100.
std::string color_id(std::size_t index) {
  return std::string("c") + static_cast<char>('0' + index / 10) + static_cast<char>('0' + index % 10);
}

}  // namespace

// Finds the two dots and refuses a third. In "bear.c05.happy" they stand at 4 and 8, so the middle
// part is 3 characters from position 5.
bool valid_avatar_spec(std::string_view spec) {
  const std::size_t first = spec.find('.');
  if (first == std::string_view::npos) return false;
  const std::size_t second = spec.find('.', first + 1);
  if (second == std::string_view::npos || spec.find('.', second + 1) != std::string_view::npos) return false;
  return listed(kShapes, spec.substr(0, first)) && valid_color(spec.substr(first + 1, second - first - 1)) &&
         listed(kExpressions, spec.substr(second + 1));
}

// The result must not change between calls or runs, since it is not stored. The division drops
// what the shape already used: a hash of 1000 gives shape 40 (1000 % 60) and colour 16 (1000 /
// 60), hence "pear.c16.happy".
std::string default_avatar_spec(std::string_view user_id) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : user_id) hash = (hash ^ c) * 16777619u;
  const std::size_t shape = hash % kShapes.size();
  const std::size_t color = (hash / kShapes.size()) % kColorCount;
  return std::string(kShapes[shape]) + "." + color_id(color) + "." + std::string(kExpressions[1]);
}

AvatarStore::AvatarStore(Database& db) : db_(db) {
  db_.with([](sqlite3* db) {
    Statement(db,
              "CREATE TABLE IF NOT EXISTS avatars(user_id TEXT PRIMARY KEY, spec TEXT NOT NULL, source TEXT NOT NULL, "
              "updated_ms INTEGER NOT NULL)")
        .run();
  });
}

AvatarChoice AvatarStore::load(sqlite3* db, const std::string& user_id) {
  Statement select(db, "SELECT spec, source FROM avatars WHERE user_id = ?");
  select.bind(1, user_id);
  if (!select.step()) return AvatarChoice{default_avatar_spec(user_id), "avatar"};
  return AvatarChoice{select.text(0), select.text(1)};
}

// Inserts the first choice or overwrites the existing row, so a user never has two.
void AvatarStore::save(sqlite3* db, const std::string& user_id, const AvatarChoice& choice) {
  Statement(db,
            "INSERT INTO avatars(user_id, spec, source, updated_ms) VALUES(?, ?, ?, ?) "
            "ON CONFLICT(user_id) DO UPDATE SET spec = excluded.spec, source = excluded.source, "
            "updated_ms = excluded.updated_ms")
      .bind(1, user_id)
      .bind(2, choice.spec)
      .bind(3, choice.source)
      .bind(4, now_ms())
      .run();
}

nlohmann::json AvatarStore::info(const std::string& user_id) {
  const AvatarChoice current = choice(user_id);
  nlohmann::json out = nlohmann::json::object();
  out["spec"] = current.spec;
  out["source"] = current.source;
  out["photoUrl"] = nullptr;
  out["imageUrl"] = std::string(kAvatarImageBase) + "/" + current.spec + ".webp";
  return out;
}

std::string AvatarStore::image_url(const std::string& user_id) { return info(user_id)["imageUrl"].get<std::string>(); }

AvatarChoice AvatarStore::choice(const std::string& user_id) {
  return db_.with([&](sqlite3* db) { return load(db, user_id); });
}

// Refuses other sources before touching the database. For a user with no row, this also writes the
// default spec down, which fixes it from then on.
bool AvatarStore::set_source(const std::string& user_id, std::string_view source) {
  if (source != "avatar") return false;
  db_.transaction([&](sqlite3* db) {
    AvatarChoice current = load(db, user_id);
    current.source = "avatar";
    save(db, user_id, current);
  });
  return true;
}

// The spec is stored as given, so it must have passed valid_avatar_spec before the call.
void AvatarStore::set_spec(const std::string& user_id, std::string_view spec) {
  db_.transaction([&](sqlite3* db) {
    AvatarChoice current = load(db, user_id);
    current.spec = std::string(spec);
    current.source = "avatar";
    save(db, user_id, current);
  });
}

}  // namespace tessaron::service
