/*
 * Parses JSON text into a value while limiting nesting depth, estimated memory and use of a budget
 * shared with others. The parser reports each element to BoundSax, which charges its cost first
 * and only then passes it to the library's builder. A false answer stops the parse at that
 * element, and a flag records which bound was hit. parse_bounded_json copies the flags out and
 * hands over the value only when the whole text was accepted.
 */
#include "lib/bounded_json.h"

#include <algorithm>

namespace tessaron {

namespace {

using json = nlohmann::json;
namespace cost = json_value_cost;

// Builds the value as the library's own reader does, but stops at the first level past the depth
// bound, at the first value past the memory bound, and when the shared budget has no room.
class BoundSax {
 public:
  // The false turns exceptions off in the builder, so a syntax error comes back as a false result.
  // The builder writes into root, which must outlive this object.
  BoundSax(json& root, const JsonBounds& bounds) : builder_(root, false), bounds_(bounds) {}

  bool null() { return spend(cost::kValue) && builder_.null(); }
  bool boolean(bool value) { return spend(cost::kValue) && builder_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return spend(cost::kValue) && builder_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return spend(cost::kValue) && builder_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return spend(cost::kValue) && builder_.number_float(value, text);
  }
  bool string(json::string_t& value) {
    return spend(cost::kValue + cost::kString + long_part(value)) && builder_.string(value);
  }
  bool binary(json::binary_t& value) { return spend(cost::kValue + value.size()) && builder_.binary(value); }
  bool key(json::string_t& value) { return spend(cost::kMember + long_part(value)) && builder_.key(value); }

  // Depth is checked before cost, so a level that is too deep sets only too_deep. With max_depth
  // 2, "[[1]]" passes and a third "[" stops the parse.
  bool start_object(std::size_t size) {
    return enter() && spend(cost::kValue + cost::kObject) && builder_.start_object(size);
  }
  bool start_array(std::size_t size) {
    return enter() && spend(cost::kValue + cost::kArray) && builder_.start_array(size);
  }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }

  // Sets none of the three flags, so a plain syntax error shows as no value with all flags false.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return builder_.parse_error(position, token, error);
  }

  bool too_deep() const { return too_deep_; }
  bool too_large() const { return too_large_; }
  bool no_memory() const { return no_memory_; }

 private:
  // Text of up to kInlineChars characters adds nothing here; longer text is charged for a separate
  // block.
  static std::size_t long_part(const json::string_t& text) {
    return text.size() > cost::kInlineChars ? cost::chars_block(text.size()) : 0;
  }
  bool enter() {
    if (++depth_ <= bounds_.max_depth) return true;
    too_deep_ = true;
    return false;
  }
  // built_ only grows: closing a container gives nothing back. Reaching max_built_bytes exactly is
  // still allowed.
  bool spend(std::size_t bytes) {
    built_ += bytes;
    if (built_ > bounds_.max_built_bytes) {
      too_large_ = true;
      return false;
    }
    return take_shared();
  }
  bool take_shared() {
    const SharedMemory& shared = bounds_.shared;
    if (!shared.take) return true;
    // The first unmetered bytes are free, then whole steps are taken until the total is covered.
    // With unmetered 1000 and step 500, a total of 1200 takes one step and 1600 takes a second.
    while (built_ > shared.unmetered + taken_) {
      // A step of 0 would never raise taken_ and the loop would not end, so at least 1 is used.
      const std::size_t step = std::max<std::size_t>(shared.step, 1);
      if (!shared.take(step)) {
        no_memory_ = true;
        return false;
      }
      taken_ += step;
    }
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  JsonBounds bounds_;
  std::size_t depth_ = 0;
  std::size_t built_ = 0;
  std::size_t taken_ = 0;  // of the shared budget
  bool too_deep_ = false;
  bool too_large_ = false;
  bool no_memory_ = false;
};

}  // namespace

std::size_t built_bytes_budget(std::size_t text_bytes, std::size_t per_byte, std::size_t floor) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  // Dividing first detects a product that would overflow and caps it at the maximum; per_byte must
  // not be 0. For 100 bytes at 16 each and a floor of 4096, the product 1600 is raised to 4096.
  const std::size_t proportional = text_bytes > most / per_byte ? most : text_bytes * per_byte;
  return std::max(proportional, floor);
}

BoundedJson parse_bounded_json(std::string_view text, std::size_t max_depth) {
  return parse_bounded_json(text, JsonBounds{max_depth});
}

BoundedJson parse_bounded_json(std::string_view text, const JsonBounds& bounds) {
  json root;
  BoundSax sax(root, bounds);
  // The final true is strict mode: anything but whitespace after the first complete value is an
  // error.
  const bool parsed = json::sax_parse(text, &sax, json::input_format_t::json, true);
  BoundedJson out;
  out.too_deep = sax.too_deep();
  out.too_large = sax.too_large();
  out.no_memory = sax.no_memory();
  if (parsed && !out.too_deep && !out.too_large && !out.no_memory) out.value = std::move(root);
  return out;
}

}  // namespace tessaron
