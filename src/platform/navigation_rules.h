// Which navigations the window follows, and which link clicks go to the system's default handler.
#pragma once

#include <string_view>

namespace tessaron::platform {

// Documents the window may show: the page's own origin only (plus blank frames).
bool is_page_navigation(std::string_view uri);

struct LinkClick {
  std::string_view uri;
  bool link_clicked = false;    // the navigation comes from a click on a link
  unsigned button = 0;          // 1 is the primary button
  bool ctrl = false, shift = false, alt = false, meta = false;
  bool new_window = false;      // the link has target "_blank"
};

// A primary-button click without Meta or Alt, on an http, https, mailto or tel link that opens a new
// window or is clicked with Ctrl or Shift.
bool opens_externally(const LinkClick& click);

}  // namespace tessaron::platform
