/*
 * Reduces the gathered machine facts to one compositing choice. A forced "always" or "never" is
 * settled first; without one, the remaining facts are weighed together and Default is what is
 * left.
 */
#include "platform/graphics_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tessaron::platform {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The GL library's reading of a yes/no variable: these words mean yes, anything else leaves it off.
bool means_yes(const std::optional<std::string>& value) {
  if (!value) return false;
  constexpr std::array<std::string_view, 4> kYes = {"1", "true", "y", "yes"};
  const std::string word = lower(*value);
  return std::find(kYes.begin(), kYes.end(), word) != kYes.end();
}

}  // namespace

Compositing choose_compositing(const GraphicsFacts& facts) {
  if (facts.forced) {
    // Case is folded, so "ALWAYS" counts too, while a word such as "auto" falls through to the
    // facts.
    const std::string forced = lower(*facts.forced);
    if (forced == "always") return Compositing::Always;
    if (forced == "never") return Compositing::Never;
  }
  // One sign is enough: a usable GPU node does not outweigh software_gl set to "1".
  if (means_yes(facts.software_gl) || facts.display_without_direct_rendering || !facts.gpu_render_node)
    return Compositing::Never;
  return Compositing::Default;
}

}  // namespace tessaron::platform
