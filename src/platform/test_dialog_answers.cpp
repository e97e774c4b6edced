#include "platform/test_dialog_answers.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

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
  std::ifstream in(file);
  const auto answers = nlohmann::json::parse(in, nullptr, false);
  if (answers.is_discarded() || !answers.is_object() || !answers.contains(kind)) return std::nullopt;
  std::ofstream asked(std::string(file) + ".asked", std::ios::app);
  asked << nlohmann::json{{"kind", kind}, {"question", question}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
  return answers[kind];
#endif
}

}  // namespace tessaron::platform
