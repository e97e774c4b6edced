/*
 * Checks how a failed command is described to its caller: the JSON form of an error, the
 * conversions that build one from a lock, I/O or framework failure, and the helpers that read a
 * header and a binary body. Three of the tests walk a table of inputs and compare code, status and
 * message. The header and body tests build a CommandCall by hand with a null resolver and call the
 * helpers directly, so nothing is dispatched.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "lib/command_error.h"
#include "lib/files.h"
#include "lib/request.h"

namespace tessaron {
namespace {

TEST(CommandErrorJson, EveryKeyPresentAndNullWhenAbsent) {
  const CommandError relayed{"upstream down", std::nullopt, std::nullopt, std::nullopt};
  // The dumped text is compared, so an absent value must appear as null and not be left out. The
  // alphabetical key order is the one nlohmann::json objects have by default.
  EXPECT_EQ(command_error_to_json(relayed).dump(),
            R"({"code":null,"details":null,"message":"upstream down","status":null})");

  EXPECT_EQ(command_error_to_json(command_error("VALIDATION_ERROR", "Invalid path", 400)).dump(),
            R"({"code":"VALIDATION_ERROR","details":null,"message":"Invalid path","status":400})");

  const CommandError detailed{"Quota", "PLAN_LIMIT", 402, nlohmann::json{{"left", 0}}};
  EXPECT_EQ(command_error_to_json(detailed)["details"], (nlohmann::json{{"left", 0}}));
}

TEST(CommandErrorConversions, AreInternal500WithTheSourceText) {
  const std::vector<std::pair<CommandError, std::string>> cases = {
      {error_from_poison(), "poisoned lock: another task failed inside"},
      {error_from_io(std::error_code(ENOENT, std::system_category())), "No such file or directory (os error 2)"},
      {error_from_framework("task ended abnormally"), "task ended abnormally"},
      {no_access_token_error(), "No access token"},
  };
  for (const auto& [error, message] : cases) {
    EXPECT_EQ(error.code, "INTERNAL");
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.message, message);
    EXPECT_FALSE(error.details);
  }
}

TEST(MapIoError, ChoosesCodeAndStatusByKind) {
  struct Case {
    int err;
    const char* fallback;
    const char* code;
    int status;
  };
  // ENOENT, EACCES and EPERM choose their own code; the other errors here keep the fallback. The
  // status then follows the final code: EIO does not mean a missing file, yet with the fallback
  // FILE_NOT_FOUND it must give 404.
  const Case cases[] = {
      {ENOENT, "FILE_READ_FAILED", "FILE_NOT_FOUND", 404},
      {EACCES, "FILE_WRITE_FAILED", "FILE_LOCKED", 500},
      {EPERM, "FILE_WRITE_FAILED", "FILE_LOCKED", 500},
      {EBUSY, "FILE_WRITE_FAILED", "FILE_WRITE_FAILED", 500},
      {ENOSPC, "FILE_WRITE_FAILED", "FILE_WRITE_FAILED", 500},
      {EIO, "FILE_NOT_FOUND", "FILE_NOT_FOUND", 404},
  };
  for (const auto& c : cases) {
    const auto error = map_io_error(std::error_code(c.err, std::system_category()), c.fallback);
    EXPECT_EQ(error.code, c.code) << c.err;
    EXPECT_EQ(error.status, c.status) << c.err;
    // The errno has to stay readable in the message, so ENOENT must yield a text with "(os error
    // 2)".
    EXPECT_NE(error.message.find("(os error " + std::to_string(c.err) + ")"), std::string::npos);
  }
}

CommandCall call_with_header(std::string name, std::string value) {
  return CommandCall{"file_write", Bytes{}, {{std::move(name), std::move(value)}}, nullptr};
}

TEST(HeaderString, DecodesPercentEscapesAndRefusesBadValues) {
  struct Case {
    std::string header;
    std::string value;
    std::optional<std::string> text;  // none: expect the error message below
    std::string message;
  };
  // Header names match in any case, and so do hex digits. A % without two hex digits after it
  // stays as it is, as does +, so 100%zz+1%4 comes back unchanged. %FF decodes to a byte that is
  // not UTF-8 and is invalid, while a raw non-ASCII byte or a line break is treated like a missing
  // header.
  const std::vector<Case> cases = {
      {"x-path", "C%3A%5Cdeck.pptx", "C:\\deck.pptx", ""},
      {"X-Path", "%2fhome%2Fme%2Fa%20b.pptx", "/home/me/a b.pptx", ""},
      {"x-path", "100%zz+1%4", "100%zz+1%4", ""},
      {"x-path", "", "", ""},
      {"x-path", "tab\there", "tab\there", ""},
      {"x-path", "%E2%82%AC", "\xE2\x82\xAC", ""},
      {"x-path", "%FF", std::nullopt, "Invalid x-path"},
      {"x-path", "caf\xC3\xA9", std::nullopt, "Missing x-path"},
      {"x-path", "line\nbreak", std::nullopt, "Missing x-path"},
      {"x-other", "a.pptx", std::nullopt, "Missing x-path"},
  };
  for (const auto& c : cases) {
    const auto call = call_with_header(c.header, c.value);
    const auto result = header_string(call, "x-path");
    if (c.text) {
      ASSERT_TRUE(result.ok()) << c.value;
      EXPECT_EQ(result.value(), *c.text);
    } else {
      ASSERT_FALSE(result.ok()) << c.value;
      EXPECT_EQ(result.error().message, c.message);
      EXPECT_EQ(result.error().code, "VALIDATION_ERROR");
      EXPECT_EQ(result.error().status, 400);
    }
  }
}

TEST(BinaryBody, AcceptsBytesIncludingEmptyAndRefusesJson) {
  const CommandCall empty{"asset_put", Bytes{}, {}, nullptr};
  ASSERT_TRUE(binary_body(empty).ok());
  EXPECT_TRUE(binary_body(empty).value().empty());

  // An empty JSON object is refused although empty bytes are accepted: the kind of body decides,
  // not its length.
  const CommandCall json{"asset_put", nlohmann::json::object(), {}, nullptr};
  ASSERT_FALSE(binary_body(json).ok());
  EXPECT_EQ(binary_body(json).error().message, "Expected a binary body");
  EXPECT_EQ(binary_body(json).error().status, 400);
}

}  // namespace
}  // namespace tessaron
