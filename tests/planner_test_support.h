// Conversations played through the built-in planner, and a table check of what it read from them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/ai_planner.h"
#include "service/ai_records.h"

namespace tessaron::service::planner_testing {

// Every answer of a conversation played through the planner.
inline std::vector<ChatAnswer> converse_all(const std::vector<std::string>& said) {
  ChatRequest request;
  request.brief = default_brief(slide_range(std::nullopt));
  std::vector<ChatAnswer> answers;
  for (const auto& text : said) {
    request.messages.emplace_back("user", text);
    answers.push_back(plan_chat(request, slide_range(std::nullopt)));
    request.messages.emplace_back("assistant", answers.back().message);
    request.brief = answers.back().brief;
  }
  return answers;
}

// What a person would read from a conversation; a field left empty is not checked.
struct ReadCase {
  std::vector<std::string> said;
  std::optional<std::string> title{};
  std::optional<std::vector<std::string>> points{};
  std::optional<int> slides{};
  std::optional<std::string> language{};
  std::optional<nlohmann::json> audience{};
  std::optional<std::string> tone{};
};

inline void expect_reads(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    const nlohmann::json brief = converse_all(c.said).back().brief;
    const std::string name = c.said.front() + " / " + c.said.back();
    if (c.title) { EXPECT_EQ(title_from_prompt(brief["topic"].get<std::string>()), *c.title) << name; }
    if (c.points) { EXPECT_EQ(brief["keyPoints"], nlohmann::json(*c.points)) << name; }
    if (c.slides) { EXPECT_EQ(brief["slideCount"], *c.slides) << name; }
    if (c.language) { EXPECT_EQ(brief["language"], *c.language) << name; }
    if (c.audience) { EXPECT_EQ(brief["audience"], *c.audience) << name; }
    if (c.tone) { EXPECT_EQ(brief["tone"], *c.tone) << name; }
  }
}

}  // namespace tessaron::service::planner_testing
