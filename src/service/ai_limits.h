// The content limits the editor applies (frontend/ai/contentLimits.ts), mirrored once for the service.
#pragma once

#include <cstddef>

namespace tessaron::service::content_limits {

// The planner takes its ceilings from here: text limits go into clamp_text, and list limits are
// compared with size() before an item is appended, so surplus is cut off rather than reported as
// an error.
inline constexpr std::size_t slides = 40;
inline constexpr std::size_t eyebrow = 60;
inline constexpr std::size_t title = 160;
inline constexpr std::size_t subtitle = 300;
inline constexpr std::size_t body = 1200;
inline constexpr std::size_t bullets = 8;
inline constexpr std::size_t bullet = 240;
inline constexpr std::size_t columns = 4;
inline constexpr std::size_t stats = 4;
inline constexpr std::size_t statValue = 24;
inline constexpr std::size_t statLabel = 120;
inline constexpr std::size_t quote = 400;
inline constexpr std::size_t steps = 6;
inline constexpr std::size_t tableHeaders = 6;
inline constexpr std::size_t tableRows = 8;
inline constexpr std::size_t tableCell = 120;
inline constexpr std::size_t tableCaption = 200;
inline constexpr std::size_t chartCategories = 12;
inline constexpr std::size_t chartSeries = 4;
inline constexpr std::size_t chartLabel = 60;
// visualize compares this with std::string::size(), which counts bytes: "€" alone takes three.
inline constexpr std::size_t chartUnit = 20;
inline constexpr std::size_t chartCaption = 200;
inline constexpr std::size_t notes = 3000;
inline constexpr std::size_t prompt = 4000;
inline constexpr std::size_t audience = 200;
inline constexpr std::size_t chatMessages = 24;
inline constexpr std::size_t chatMessage = 4000;
inline constexpr std::size_t quickReplies = 4;
// Signed, unlike the sizes above, so a count that a change pushes below zero still compares as
// smaller instead of wrapping to a huge value.
inline constexpr int minSlides = 5;
inline constexpr int maxSlides = 20;
inline constexpr std::size_t sources = 5;
inline constexpr std::size_t instruction = 500;
// More than bullets allows: with 10 points, an agenda lists the first 8.
inline constexpr std::size_t keyPoints = 10;
inline constexpr std::size_t keyPoint = 200;
inline constexpr std::size_t tone = 200;
inline constexpr std::size_t quickReply = 60;

}  // namespace tessaron::service::content_limits
