/*
 * Turns the parts of a command call into typed values or into a refusal text. Raw-body commands
 * use binary_body and header_string, which fail with a command error; commands with JSON arguments
 * use ArgReader, which fails with a Rejection. The ArgReader getters share one path: lookup finds
 * the value, missing or refuse words the failure, and the getter checks the JSON type before
 * converting. Nothing is coerced, so the text "5" is not taken as a number.
 */
#include "lib/request.h"

#include <algorithm>

#include "text/utf8.h"

namespace tessaron {

namespace {

// Folds only the ASCII letters, independent of the locale; other bytes must be equal.
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Returns 0 to 15, or -1 for a character that is not a hex digit; callers must test for that
// before combining digits.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names the JSON kind, with the value itself for booleans, numbers and strings. Arrays and objects
// give only their kind, which keeps the message short however large they are.
std::string describe(const nlohmann::json& value) {
  using T = nlohmann::json::value_t;
  switch (value.type()) {
    case T::null: return "null";
    case T::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case T::number_integer:
    case T::number_unsigned: return "integer `" + value.dump() + "`";
    case T::number_float: return "floating point `" + value.dump() + "`";
    case T::string: return "string " + value.dump();
    case T::array: return "sequence";
    case T::object: return "map";
    default: return "value";
  }
}

// Field decoding inside an object or array argument.
Decoded<std::string> field_text(const nlohmann::json* value, std::string_view field) {
  // A null pointer means the key is absent; a JSON null is present and falls to the type check,
  // giving "invalid type: null, expected a string".
  if (value == nullptr) return Rejection{"missing field `" + std::string(field) + "`"};
  if (!value->is_string()) return Rejection{invalid_type_text(*value, "a string")};
  return value->get<std::string>();
}

}  // namespace

std::string invalid_type_text(const nlohmann::json& value, std::string_view expected) {
  return "invalid type: " + describe(value) + ", expected " + std::string(expected);
}

Result<Bytes> binary_body(const CommandCall& call) {
  // A JSON body fails here even when it is empty; an empty Bytes body is accepted.
  if (const auto* bytes = std::get_if<Bytes>(&call.body)) return *bytes;
  return command_error("VALIDATION_ERROR", "Expected a binary body", 400);
}

// Works in one pass and does not decode its own output: "%2541" becomes "%41", not "A". A "%"
// without two hex digits after it stays, so "100%" and "%zz" come out unchanged.
std::string percent_decode(std::string_view value, bool plus_is_space) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // Both digits must lie inside the value: in "%41" the test at i = 0 is 2 < 3, and the result
    // is 4 * 16 + 1 = 65, "A". In "%4" it is 2 < 2, so the "%" is kept.
    if (value[i] == '%' && i + 2 < value.size()) {
      const int hi = hex_value(value[i + 1]);
      const int lo = hex_value(value[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
        continue;
      }
    }
    out.push_back(plus_is_space && value[i] == '+' ? ' ' : value[i]);
  }
  return out;
}

Result<std::string> header_string(const CommandCall& call, std::string_view name) {
  // Header names match without regard to ASCII case, and the first match is used.
  const auto found = std::find_if(call.headers.begin(), call.headers.end(),
                                  [&](const auto& header) { return iequals(header.first, name); });
  // The raw value may hold only tabs and printable ASCII; other bytes must arrive percent-encoded.
  // A header that breaks this is reported as missing, the same as an absent one, while an empty
  // value passes.
  const bool visible = found != call.headers.end() &&
                       std::all_of(found->second.begin(), found->second.end(), [](char c) {
                         const auto byte = static_cast<unsigned char>(c);
                         return byte == '\t' || (byte >= 0x20 && byte <= 0x7E);
                       });
  if (!visible) return command_error_with_message("VALIDATION_ERROR", "Missing " + std::string(name), 400);
  // "+" stays a plus sign here, so a path such as "a+b.pptx" keeps its name.
  std::string decoded = percent_decode(found->second);
  // Checked after decoding, because escapes such as "%FF" can produce bytes that are not UTF-8.
  if (!is_valid_utf8(decoded)) {
    return command_error_with_message("VALIDATION_ERROR", "Invalid " + std::string(name), 400);
  }
  return decoded;
}

Rejection ArgReader::refuse(std::string_view key, const std::string& reason) const {
  return Rejection{"invalid args `" + std::string(key) + "` for command `" + call_.name + "`: " + reason};
}

Rejection ArgReader::missing(std::string_view key) const {
  return refuse(key, "command " + call_.name + " missing required key " + std::string(key));
}

// Has three outcomes: a refusal when the body is not JSON, nullptr when the key is absent or the
// JSON is not an object, or a pointer into the call's own body. That pointer is valid only while
// the call lives and its body is unchanged.
Decoded<const nlohmann::json*> ArgReader::lookup(std::string_view key) const {
  const auto* args = std::get_if<nlohmann::json>(&call_.body);
  if (args == nullptr) {
    return refuse(key, "command " + call_.name + " expected a value for key " + std::string(key) +
                           " but the IPC call used a bytes payload");
  }
  if (!args->is_object()) return static_cast<const nlohmann::json*>(nullptr);
  const auto it = args->find(key);
  if (it == args->end()) return static_cast<const nlohmann::json*>(nullptr);
  return &*it;
}

Decoded<std::string> ArgReader::text(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  // Only an absent key is "missing"; a key holding null goes on to the type check and is refused
  // as a wrong type.
  if (value == nullptr) return missing(key);
  if (!value->is_string()) return refuse(key, invalid_type_text(*value, "a string"));
  return value->get<std::string>();
}

Decoded<bool> ArgReader::boolean(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr) return missing(key);
  if (!value->is_boolean()) return refuse(key, invalid_type_text(*value, "a boolean"));
  return value->get<bool>();
}

Decoded<std::uint64_t> ArgReader::u64(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr) return missing(key);
  // is_number_integer is true for signed and unsigned JSON integers alike, so this takes
  // everything from 0 to the int64 maximum.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0) return value->get<std::uint64_t>();
  // An unsigned value of 2^63 or more turns negative when read as int64 and fails the test above;
  // it is accepted here.
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  // Only negative integers are left at this point: -5 has the right type but a wrong value, so its
  // wording differs from the type refusal below, which also takes floats such as 5.0.
  if (value->is_number_integer()) return refuse(key, "invalid value: integer `" + value->dump() + "`, expected u64");
  return refuse(key, invalid_type_text(*value, "u64"));
}

// One item of the wrong type refuses the whole list, and the message describes that item without
// its position. An empty array gives an empty list.
Decoded<std::vector<std::string>> ArgReader::text_list(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr) return missing(key);
  if (!value->is_array()) return refuse(key, invalid_type_text(*value, "a sequence"));
  std::vector<std::string> out;
  out.reserve(value->size());
  for (const auto& item : *value) {
    if (!item.is_string()) return refuse(key, invalid_type_text(item, "a string"));
    out.push_back(item.get<std::string>());
  }
  return out;
}

// Absent and null both give an empty optional; other values are copied with no type check, which
// is left to the caller. A call with a bytes body is still refused.
Decoded<std::optional<nlohmann::json>> ArgReader::optional_value(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr || value->is_null()) return std::optional<nlohmann::json>();
  return std::optional<nlohmann::json>(*value);
}

Decoded<std::optional<std::uint64_t>> ArgReader::optional_u64(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr || value->is_null()) return std::optional<std::uint64_t>();
  // The unsigned test comes first, so large values are accepted before the int64 reading could
  // make them look negative.
  if (value->is_number_unsigned() || (value->is_number_integer() && value->get<std::int64_t>() >= 0)) {
    return std::optional<std::uint64_t>(value->get<std::uint64_t>());
  }
  if (value->is_number_integer()) return refuse(key, "invalid value: integer `" + value->dump() + "`, expected u64");
  return refuse(key, invalid_type_text(*value, "u64"));
}

// Accepts an object with named fields or an array of exactly four values in the order id, title,
// path, content. Both forms only set the four pointers, so the checks after them are shared. Extra
// object keys are ignored.
Decoded<DraftInput> ArgReader::draft_input(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr) return missing(key);

  const nlohmann::json *id = nullptr, *title = nullptr, *path = nullptr, *content = nullptr;
  if (value->is_object()) {
    auto get = [&](const char* name) -> const nlohmann::json* {
      const auto it = value->find(name);
      return it == value->end() ? nullptr : &*it;
    };
    // An absent key leaves nullptr, which is an error for id, title and content but not for path.
    id = get("id");
    title = get("title");
    path = get("path");
    content = get("content");
  } else if (value->is_array()) {
    // The size is checked before indexing, since reading past the end of a const JSON array is
    // undefined.
    if (value->size() != 4) {
      return refuse(key, "invalid length " + std::to_string(value->size()) +
                             ", expected struct DraftInput with 4 elements");
    }
    id = &(*value)[0];
    title = &(*value)[1];
    path = &(*value)[2];
    content = &(*value)[3];
  } else {
    return refuse(key, invalid_type_text(*value, "struct DraftInput"));
  }

  DraftInput input;
  // Fills out on success and returns nothing; on failure returns the refusal, with the field's
  // message wrapped in the name of the whole argument.
  auto read = [&](const nlohmann::json* field, const char* name, std::string& out) -> std::optional<Rejection> {
    auto text = field_text(field, name);
    if (!text) return refuse(key, text.error().text);
    out = std::move(text).value();
    return std::nullopt;
  };
  if (auto bad = read(id, "id", input.id)) return *bad;
  if (auto bad = read(title, "title", input.title)) return *bad;
  // The path is the one optional field: absent or null leaves input.path empty, while other
  // non-string values are refused.
  if (path != nullptr && !path->is_null()) {
    if (!path->is_string()) return refuse(key, invalid_type_text(*path, "a string"));
    input.path = path->get<std::string>();
  }
  if (auto bad = read(content, "content", input.content)) return *bad;
  return input;
}

// Unlike draft_input, takes only the object form. All four texts are required, though they may be
// empty.
Decoded<CallbackPage> ArgReader::callback_page(std::string_view key) const {
  auto found = lookup(key);
  if (!found) return std::move(found).error();
  const nlohmann::json* value = found.value();
  if (value == nullptr) return missing(key);
  if (!value->is_object()) return refuse(key, invalid_type_text(*value, "struct CallbackPage"));
  auto get = [&](const char* name) -> const nlohmann::json* {
    const auto it = value->find(name);
    return it == value->end() ? nullptr : &*it;
  };
  CallbackPage page;
  // Pairs each JSON name with the member it fills. The order decides which field is reported when
  // several are wrong.
  const std::pair<const char*, std::string*> fields[] = {{"successTitle", &page.success_title},
                                                          {"successBody", &page.success_body},
                                                          {"errorTitle", &page.error_title},
                                                          {"errorBody", &page.error_body}};
  for (const auto& [name, out] : fields) {
    auto text = field_text(get(name), name);
    if (!text) return refuse(key, text.error().text);
    *out = std::move(text).value();
  }
  return page;
}

}  // namespace tessaron
