// The profile image routes against the real executable: the choice per account, the three update
// forms, photo uploads by picture type and size, and that all of it survives a restart.
#include <gtest/gtest.h>

#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using tessaron::service_testing::Reply;
using tessaron::service_testing::Request;
using tessaron::service_testing::Service;

namespace {

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(24, '\0');

class ServiceAvatar : public ::testing::Test {
 protected:
  void SetUp() override {
    service_.add_user("ada@example.org", "correct horse");
    service_.add_user("bob@example.org", "battery staple");
    ada_ = service_.login("ada@example.org", "correct horse")["accessToken"];
    bob_ = service_.login("bob@example.org", "battery staple")["accessToken"];
  }
  Reply patch(const std::string& body, const std::string& bearer) const {
    return service_.call({"PATCH", "/users/me/avatar", body, {"Content-Type: application/json"}, bearer});
  }
  Reply put_photo(const std::string& bytes, const std::string& bearer) const {
    return service_.call({"PUT", "/users/me/avatar/photo", bytes, {"Content-Type: application/octet-stream"}, bearer});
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
    if (!c.code.empty()) EXPECT_EQ(reply.error_code(), c.code) << c.body;
  }
  const auto ada = service_.get("/users/me/avatar", ada_).json();
  EXPECT_EQ(ada["spec"], "fox.c07.happy");
  EXPECT_EQ(ada["source"], "avatar");
  EXPECT_EQ(ada["imageUrl"], "https://storage.googleapis.com/tessaron-ai-images/public/avatars/v1/fox.c07.happy.webp");
  EXPECT_NE(service_.get("/users/me/avatar", bob_).json()["spec"], "fox.c07.happy");
  // The profile carries the picture the account shows, so a restarted editor shows it too.
  EXPECT_EQ(service_.get("/users/me", ada_).json()["user"]["profileImageThumbnail"], ada["imageUrl"]);
  EXPECT_EQ(service_.login("ada@example.org", "correct horse")["user"]["profileImageThumbnail"], ada["imageUrl"]);
}

TEST_F(ServiceAvatar, PhotosArePicturesOfBoundedSizeServedOnlyUnderTheirOwnName) {
  struct Case {
    std::string bytes;
    long status;
  };
  const Case refused[] = {
      {"", 400},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><script>alert(1)</script></svg>", 415},
      {"BM" + std::string(64, '\0'), 415},
      {"plain text", 415},
      {kPng + std::string(2 * 1024 * 1024, '\0'), 413},
  };
  for (const Case& c : refused) EXPECT_EQ(put_photo(c.bytes, ada_).status, c.status) << c.bytes.substr(0, 16);
  EXPECT_EQ(put_photo(kPng, "").status, 401);

  const Reply uploaded = put_photo(kPng, ada_);
  ASSERT_EQ(uploaded.status, 200) << uploaded.body;
  const auto info = uploaded.json();
  const std::string photo_url = info["photoUrl"];
  EXPECT_EQ(photo_url.rfind(service_.url() + "/avatars/photos/", 0), 0u) << photo_url;
  EXPECT_EQ(info["source"], "photo");
  EXPECT_EQ(info["imageUrl"], photo_url);
  const std::string photo_path = photo_url.substr(service_.url().size());
  const Reply photo = service_.get(photo_path);
  EXPECT_EQ(photo.status, 200);
  EXPECT_EQ(photo.body, kPng);
  EXPECT_EQ(photo.header("content-type"), "image/png");
  EXPECT_EQ(photo.header("x-content-type-options"), "nosniff");

  EXPECT_EQ(patch(R"({"source":"avatar"})", ada_).json()["photoUrl"], photo_url) << "the photo stays for later";
  EXPECT_EQ(patch(R"({"source":"photo"})", ada_).json()["imageUrl"], photo_url);
  EXPECT_EQ(service_.get("/users/me/avatar", bob_).json()["photoUrl"], nullptr);

  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "jfif";
  const auto replaced = put_photo(jpeg, ada_).json();
  EXPECT_NE(replaced["photoUrl"], photo_url);
  EXPECT_EQ(service_.get(photo_path).status, 404) << "a replaced photo is gone";
  const std::vector<std::string> unknown = {"/avatars/photos/..%2Fservice.db", "/avatars/photos/service.db",
                                           "/avatars/photos/" + std::string(43, 'a') + ".png"};
  for (const std::string& path : unknown) {
    EXPECT_EQ(service_.get(path).status, 404) << path;
  }

  service_.restart();
  const std::string token = service_.login("ada@example.org", "correct horse")["accessToken"];
  const auto after = service_.get("/users/me/avatar", token).json();
  EXPECT_EQ(after["source"], "photo");
  const std::string kept_url = after["photoUrl"];
  const std::string replaced_url = replaced["photoUrl"];
  const std::string name = replaced_url.substr(replaced_url.rfind('/'));
  EXPECT_EQ(kept_url, service_.url() + "/avatars/photos" + name);
  EXPECT_EQ(service_.get("/avatars/photos" + name).body, jpeg);
}

}  // namespace

#endif
