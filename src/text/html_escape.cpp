/*
 * Replaces the five characters HTML treats as markup or quotes in one pass, so an ampersand it
 * writes is not escaped again.
 */
#include "text/html_escape.h"

namespace tessaron {

std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '\'': out += "&#39;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace tessaron
