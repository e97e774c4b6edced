// Whole-program tests cannot click native dialogs. In a build with test hooks, the environment
// variable TESSARON_TEST_DIALOGS names a JSON file of answers that the dialogs take instead of
// showing themselves; a build without test hooks ignores it (and says so once on standard error).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tessaron::platform {

// The kinds of native dialog the page can ask for: "open", "save", "message", "confirm", and
// "print" (a PDF path: the print dialog is skipped and the pages go to that file).
// The pre-set answer of that kind, read afresh from the file at each call, or nothing when there is
// none (the real dialog is shown). Each question is appended to "<file>.asked", one JSON line each.
std::optional<nlohmann::json> test_dialog_answer(const std::string& kind, const nlohmann::json& question);

}  // namespace tessaron::platform
