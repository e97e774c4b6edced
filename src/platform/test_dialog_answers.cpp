/*
 * Finds the scripted reply to a native dialog and records the question it answers; without the
 * test hooks compiled in, it answers nothing.
 */
#include "platform/test_dialog_answers.h"

#include <cstdio>
#include <cstdlib>
#include "lib/small_file.h"

namespace tessaron::platform {

std::optional<nlohmann::json> test_dialog_answer(const std::string& kind, const nlohmann::json& question) {
  const char* file = std::getenv("TESSARON_TEST_DIALOGS");
  if (!file || !*file) return std::nullopt;
#ifndef TESSARON_TEST_HOOKS
  static bool told = false;
  if (!told) {
    told = true;
    std::fprintf(stderr, "TESSARON_TEST_DIALOGS is ignored: this build has no test hooks\n");
  }
  (void)kind;
  (void)question;
  return std::nullopt;
#else
  const auto text = read_small_file(file);
  const auto answers = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (answers.is_discarded() || !answers.is_object() || !answers.contains(kind)) return std::nullopt;
  // Reached only once an answer is found, so a question without one leaves no record. The replace
  // handler substitutes invalid UTF-8 in the question, where dump would otherwise throw.
  write_small_file(std::string(file) + ".asked",
                   nlohmann::json{{"kind", kind}, {"question", question}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                       "\n",
                   true);
  return answers[kind];
#endif
}

}  // namespace tessaron::platform
