// The one error value every host command answers with on failure, and the Result type that carries it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace tessaron {

struct CommandError {
  std::string message;
  std::optional<std::string> code;
  std::optional<std::uint16_t> status;
  std::optional<nlohmann::json> details;
};

// {"code","details","message","status"}, each present, null when absent.
nlohmann::json command_error_to_json(const CommandError& error);

CommandError command_error(std::string_view code, std::string_view message, std::uint16_t status);
CommandError command_error_with_message(std::string_view code, std::string&& message, std::uint16_t status);
CommandError no_access_token_error();

// Foreign failures: all "INTERNAL", 500, with the source's own text.
inline constexpr const char* kPoisonedLockMessage = "poisoned lock: another task failed inside";
CommandError error_from_poison();
CommandError error_from_sqlite(sqlite3* db);
CommandError error_from_sqlite_text(std::string message);
CommandError error_from_http(std::string message);
CommandError error_from_json(const std::exception& error);
CommandError error_from_framework(std::string message);
CommandError error_from_io(const std::error_code& error);

// The system's text for an OS failure: "No such file or directory (os error 2)".
std::string os_error_text(const std::error_code& error);

struct Unit {};

// A value or an error (g++ 12 has no std::expected).
template <class T, class E>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Expected(E error) : v_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  const T& value() const& { return std::get<0>(v_); }
  T& operator*() & { return value(); }
  T* operator->() { return &std::get<0>(v_); }
  E& error() & { return std::get<1>(v_); }
  E&& error() && { return std::get<1>(std::move(v_)); }
  const E& error() const& { return std::get<1>(v_); }

 private:
  std::variant<T, E> v_;
};

template <class T>
using Result = Expected<T, CommandError>;

using Status = Result<Unit>;
inline Status ok_status() { return Status(Unit{}); }

}  // namespace tessaron
