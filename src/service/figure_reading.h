// Figures as people write them in a slide's lines: "1,200 tickets", "3,5 %", "1,2 Mio. Besucher",
// "$4.2M", "40 °C", "15 000 visiteurs", "12万人". Years and dates name when, never how much.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron::service {

struct WrittenFigure {
  std::string token;  // the figure as written, with its currency or unit of measure: "$4.2M", "12 km"
  double value = 0;   // with its scale: "1,2 Mio." is 1200000
  std::string unit;   // "%", a currency, a unit of measure or the counted noun; empty for a bare number
  bool counted = false;  // the unit is a noun the number counts ("tickets"), written outside the token
  std::string when;   // the year or date in the same line ("2019", "Q1 2024", "12.03.2024"), if any
  std::string rest;   // the line without the figure, its unit of measure and the date
  std::string name;   // what the figure is of, when the line names it cleanly: "Rent", "iPhone 15", "México"
  std::string rate;   // what a measure is counted over: "per month", "/h"
};

// The decimal mark the lines' numbers show they use ("3,5" or "1.200,50": ','; "3.5" or "1,200.50":
// '.'), or 0 when none tells.
char decimal_mark_of(const std::vector<std::string>& lines);

// The first figure of a line that is no year or date; none when the line holds only those. A number
// that could be a year counts `counts` when that noun follows it ("2000 visitors" among other visitors).
std::optional<WrittenFigure> first_figure(std::string_view line, char decimal_mark, std::string_view counts = {});

// Whether figures may share one chart axis: one unit for all, where a bare number joins a counted noun
// ("1,200 tickets", "3,400") but never a percentage, currency or unit of measure.
bool one_axis(const std::vector<WrittenFigure>& figures);

// The unit of an axis that `one_axis` allows: empty when every figure is bare.
std::string axis_unit(const std::vector<WrittenFigure>& figures);

}  // namespace tessaron::service
