#include "lib/bounded_json.h"

namespace tessaron {

namespace {

using json = nlohmann::json;

// Builds the value as the library's own reader does, but stops at the first level past the bound.
class DepthBoundSax {
 public:
  DepthBoundSax(json& root, std::size_t max_depth) : builder_(root, false), max_depth_(max_depth) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) { return builder_.number_float(value, text); }
  bool string(json::string_t& value) { return builder_.string(value); }
  bool binary(json::binary_t& value) { return builder_.binary(value); }
  bool key(json::string_t& value) { return builder_.key(value); }

  bool start_object(std::size_t size) { return enter() && builder_.start_object(size); }
  bool start_array(std::size_t size) { return enter() && builder_.start_array(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return builder_.parse_error(position, token, error);
  }

  bool too_deep() const { return too_deep_; }

 private:
  bool enter() {
    if (++depth_ <= max_depth_) return true;
    too_deep_ = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  std::size_t max_depth_;
  std::size_t depth_ = 0;
  bool too_deep_ = false;
};

}  // namespace

BoundedJson parse_bounded_json(std::string_view text, std::size_t max_depth) {
  json root;
  DepthBoundSax sax(root, max_depth);
  const bool parsed = json::sax_parse(text, &sax, json::input_format_t::json, true);
  if (sax.too_deep()) return BoundedJson{std::nullopt, true};
  if (!parsed) return BoundedJson{};
  return BoundedJson{std::move(root), false};
}

}  // namespace tessaron
