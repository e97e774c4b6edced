/*
 * Builds the error values commands answer with and turns them into JSON. The constructors for
 * foreign failures share internal(), which fixes the code and status and leaves only the text to
 * vary.
 */
#include "lib/command_error.h"

#include <sqlite3.h>

namespace tessaron {

namespace {
CommandError internal(std::string message) { return CommandError{std::move(message), "INTERNAL", 500, std::nullopt}; }
}  // namespace

nlohmann::json command_error_to_json(const CommandError& error) {
  nlohmann::json out = nlohmann::json::object();
  out["code"] = error.code ? nlohmann::json(*error.code) : nlohmann::json(nullptr);
  out["details"] = error.details ? *error.details : nlohmann::json(nullptr);
  out["message"] = error.message;
  out["status"] = error.status ? nlohmann::json(*error.status) : nlohmann::json(nullptr);
  return out;
}

CommandError command_error(std::string_view code, std::string_view message, std::uint16_t status) {
  return CommandError{std::string(message), std::string(code), status, std::nullopt};
}

// Takes the message by rvalue, so a text already built is moved instead of copied as command_error
// does.
CommandError command_error_with_message(std::string_view code, std::string&& message, std::uint16_t status) {
  return CommandError{std::move(message), std::string(code), status, std::nullopt};
}

CommandError no_access_token_error() { return command_error("INTERNAL", "No access token", 500); }

CommandError error_from_poison() { return internal(kPoisonedLockMessage); }

CommandError error_from_sqlite(sqlite3* db) {
  // A null handle is what sqlite3_open leaves when it cannot allocate one. The text is copied at
  // once, since later calls on the connection may overwrite it.
  return internal(db ? sqlite3_errmsg(db) : "out of memory");
}

CommandError error_from_sqlite_text(std::string message) { return internal(std::move(message)); }
CommandError error_from_http(std::string message) { return internal(std::move(message)); }
CommandError error_from_json(const std::exception& error) { return internal(error.what()); }
CommandError error_from_framework(std::string message) { return internal(std::move(message)); }
CommandError error_from_io(const std::error_code& error) { return internal(os_error_text(error)); }

std::string os_error_text(const std::error_code& error) {
  // These two categories hold the system's errno-style numbers; an error of another category gives
  // its message alone, since its number would mean something else.
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    return error.message() + " (os error " + std::to_string(error.value()) + ")";
  }
  return error.message();
}

}  // namespace tessaron
