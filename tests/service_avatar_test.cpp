// The profile image routes against the real executable: the choice per account, the three update
// forms, and that the choice survives a restart.
#include <gtest/gtest.h>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using tessaron::service_testing::Reply;
using tessaron::service_testing::Request;
using tessaron::service_testing::Service;

namespace {

// Fixture that gives each test its own service process with two accounts, since gtest builds a new
// fixture object per test. The two tokens let one account be changed while the other is checked
// for side effects. They are taken once here, before any restart a test makes.
class ServiceAvatar : public ::testing::Test {
 protected:
  void SetUp() override {
    service_.add_user("ada@example.org", "correct horse");
    service_.add_user("bob@example.org", "battery staple");
    ada_ = service_.login("ada@example.org", "correct horse")["accessToken"];
    bob_ = service_.login("bob@example.org", "battery staple")["accessToken"];
  }
  // Sends `body` byte for byte without parsing it, so the tests can also pass text that isn't
  // JSON, such as a lone "{".
  Reply patch(const std::string& body, const std::string& bearer) const {
    return service_.call({"PATCH", "/users/me/avatar", body, {"Content-Type: application/json"}, bearer});
  }
  Service service_;
  std::string ada_;
  std::string bob_;
};

TEST_F(ServiceAvatar, EveryAccountStartsWithAGeneratedAvatarAndNoPhoto) {
  const Reply reply = service_.get("/users/me/avatar", ada_);
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto info = reply.json();
  const std::string spec = info["spec"];
  // The generated value itself is not fixed by the test, just its shape: two dots mean three
  // parts, as in "fox.c07.happy".
  EXPECT_EQ(std::count(spec.begin(), spec.end(), '.'), 2) << spec;
  EXPECT_EQ(info["source"], "avatar");
  EXPECT_TRUE(info["photoUrl"].is_null());
  EXPECT_EQ(info["imageUrl"], "https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1/" + spec + ".webp");
  EXPECT_EQ(service_.get("/users/me/avatar", ada_).json(), info) << "the default is stable";
  EXPECT_EQ(service_.get("/users/me/avatar").status, 401);
  EXPECT_EQ(service_.get("/users/me/avatar", "not-a-token").error_code(), "UNAUTHORIZED");
}

TEST_F(ServiceAvatar, UpdatesTakeExactlyTheThreeFormsAndStayPerAccount) {
  struct Case {
    std::string body;
    long status;
    std::string code;
  };
  // The rows run in order on one account. The first sets "fox.c07.happy", the second leaves the
  // spec out and must keep it, and the refused rows after them must change nothing. The padded
  // body is 8,192 filler bytes plus 28 bytes of JSON, so 8,220 in all, just past 8 KiB.
  const Case cases[] = {
      {R"({"spec":"fox.c07.happy","source":"avatar"})", 200, ""},
      {R"({"source":"avatar"})", 200, ""},
      {R"({"source":"photo"})", 409, "NO_PHOTO"},
      {R"({"spec":"fox.c24.happy","source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":"Fox.c07.happy","source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":"fox.c07","source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":"fox.c07.happy.x","source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":".c07.happy","source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":"fox.c07.happy","source":"photo"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":"fox.c07.happy"})", 400, "VALIDATION_ERROR"},
      {R"({"source":"avatar","extra":1})", 400, "VALIDATION_ERROR"},
      {R"({"source":"gravatar"})", 400, "VALIDATION_ERROR"},
      {R"({"spec":7,"source":"avatar"})", 400, "VALIDATION_ERROR"},
      {R"([])", 400, "VALIDATION_ERROR"},
      {"{", 400, "VALIDATION_ERROR"},
      {"{\"source\":\"avatar\",\"pad\":\"" + std::string(8 * 1024, 'x') + "\"}", 413, ""},
  };
  for (const Case& c : cases) {
    const Reply reply = patch(c.body, ada_);
    EXPECT_EQ(reply.status, c.status) << c.body.substr(0, 80) << " " << reply.body;
    // An empty code skips this check: the accepted rows have no error, and for the oversized body
    // the status alone is compared.
    if (!c.code.empty()) EXPECT_EQ(reply.error_code(), c.code) << c.body;
  }
  // Read back after the whole table, so a refused row that still changed something would show
  // here.
  const auto ada = service_.get("/users/me/avatar", ada_).json();
  EXPECT_EQ(ada["spec"], "fox.c07.happy");
  EXPECT_EQ(ada["source"], "avatar");
  EXPECT_EQ(ada["imageUrl"], "https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1/fox.c07.happy.webp");
  EXPECT_NE(service_.get("/users/me/avatar", bob_).json()["spec"], "fox.c07.happy");
  // The profile carries the picture the account shows, so a restarted editor shows it too.
  EXPECT_EQ(service_.get("/users/me", ada_).json()["user"]["profileImageThumbnail"], ada["imageUrl"]);
  EXPECT_EQ(service_.login("ada@example.org", "correct horse")["user"]["profileImageThumbnail"], ada["imageUrl"]);
}

TEST_F(ServiceAvatar, TheChoiceSurvivesARestartAndNoPhotoCanBeShown) {
  ASSERT_EQ(patch(R"({"spec":"owl.c12.left","source":"avatar"})", ada_).status, 200);
  EXPECT_EQ(service_.call({"PUT", "/users/me/avatar/photo", "x", {}, ada_}).status, 404) << "photos are not uploaded here";
  service_.restart();
  // Logs in again so that the checks rest on the stored choice and not on whether a token from
  // before the restart still works.
  const std::string token = service_.login("ada@example.org", "correct horse")["accessToken"];
  const auto after = service_.get("/users/me/avatar", token).json();
  EXPECT_EQ(after["spec"], "owl.c12.left");
  EXPECT_EQ(after["source"], "avatar");
  EXPECT_TRUE(after["photoUrl"].is_null());
  // The refusal must be the same as before a restart: choosing the photo needs a stored one, and
  // this account has none.
  EXPECT_EQ(patch(R"({"source":"photo"})", token).error_code(), "NO_PHOTO");
}

}  // namespace

#endif
