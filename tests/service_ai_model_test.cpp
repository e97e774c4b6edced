// The service's optional model against a small local fake of a chat-completions API: a good answer is
// used after the checks, a bad, slow or refused one falls back to the built-in planner with one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "remote_peer.h"
#include "service_test_support.h"

#ifdef TESSARON_SERVICE_TEST_EXE

using nlohmann::json;
using tessaron::service_testing::Reply;
using tessaron::service_testing::Service;
using tessaron::testing::Peer;
using tessaron::testing::PeerAnswer;
using tessaron::testing::PeerRequest;

namespace {

// The tests look for this value twice: it must arrive in the authorization header and must not
// turn up in the service's log.
constexpr const char* kKey = "sk-test-4f1c9e";

// The fake's answer: `content` as the first choice's message.
PeerAnswer completion(const json& content) {
  // A string goes out as it stands, so a test can answer with plain prose or fenced JSON; anything
  // else is serialized. Either way the content is text inside the outer JSON, as a
  // chat-completions reply carries it.
  const std::string text = content.is_string() ? content.get<std::string>() : content.dump();
  return {200, json({{"id", "x"}, {"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", text}}}}}}}).dump()};
}

// Starts the service with the model at `url`, its key in the environment only.
std::unique_ptr<Service> service_with_model(const std::string& url) {
  // Needed just while the service starts, which is when it takes the key over; unsetting it
  // afterwards keeps it from whatever runs later in this process.
  setenv("TESSARON_AI_MODEL_KEY", kKey, 1);
  auto service = std::make_unique<Service>(std::vector<std::string>{
      "--ai-model-url", url + "/v1/chat/completions", "--ai-model", "fake-1", "--ai-model-timeout", "2", "--ai-job-polls", "1"});
  unsetenv("TESSARON_AI_MODEL_KEY");
  return service;
}

// The account belongs to the service passed in, so each new service needs its own sign-in. The
// credit test names the same address when it sets the balance.
std::string sign_in(const Service& service) {
  service.add_user("model@example.com", "correct horse battery");
  return service.login("model@example.com", "correct horse battery")["accessToken"].get<std::string>();
}

// With no brief and no template, the message is all the planner has to go on. One such chat costs
// 2000 credits: an account of 100000 shows 98000 afterwards.
const json kChat = {{"messages", {{{"role", "user"}, {"content", "A seed pitch deck for a coffee subscription startup"}}}},
                    {"brief", nullptr}, {"template", {{"kind", "none"}}}, {"uiLanguage", "en"}};

// The first slide is a cover without bullets, and each later one carries a bullet of 500
// characters, well past the limit of 240, so any deck built from this list also exercises the
// cutting.
json slide_list(int count) {
  json slides = json::array();
  for (int i = 0; i < count; ++i) {
    slides.push_back({{"layout", i == 0 ? "cover" : "bullets"}, {"title", "Model slide " + std::to_string(i + 1)},
                      {"bullets", i == 0 ? json(nullptr) : json({"One", std::string(500, 'x')})}});
  }
  return slides;
}

// The deck once its job has left "generating": a due job waiting on the model is built in the background.
json built_deck(const Service& service, const std::string& id, const std::string& token) {
  json deck;
  // Up to 400 polls with 25 ms between them, about ten seconds. If the job is still generating
  // then, the last deck read is returned as it is, so callers check the status themselves.
  for (int poll = 0; poll < 400; ++poll) {
    deck = service.get("/slides/" + id, token).json();
    if (deck["status"] != "generating") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return deck;
}

// The count matters to the fakes: a model's deck has to match it to be used, so the tests pair it
// with a slide_list of the same size, or a smaller one to provoke the fallback.
json generate_body(int count) {
  return {{"prompt", "coffee subscription pitch"}, {"purpose", "pitch"}, {"language", "en"}, {"slideCount", count},
          {"keyPoints", json::array()}, {"theme", "minimal"}, {"style", nullptr}, {"templateId", nullptr}};
}

// One fake serves all three uses of the model and tells them apart by a phrase in the first
// message, the instructions. A change of wording there sends a request to the wrong branch, since
// whatever matches neither phrase is answered as a deck generation.
TEST(AiModel, AGoodAnswerIsCheckedAndUsedForChatGenerationAndRewrites) {
  Peer fake([](const PeerRequest& request) {
    const json body = json::parse(request.body);
    const std::string instructions = body["messages"][0]["content"];
    if (instructions.find("plan a presentation") != std::string::npos) {
      // A usable answer with three faults to correct: a purpose that does not exist, 40 slides,
      // and seven quick replies. The expectations below want "general", 20 and 6, so the checks
      // mend the brief and do not throw it away.
      return completion({{"message", "What is the funding ask?"},
                         {"brief", {{"topic", "Coffee"}, {"purpose", "party"}, {"language", "ko"}, {"slideCount", 40},
                                    {"audience", "Investors"}, {"keyPoints", {"Market"}}, {"tone", nullptr}}},
                         {"quickReplies", {"$500K", "$1M", "$2M", "$3M", "$4M", "$5M", "$6M"}},
                         {"ready", false}});
    }
    if (instructions.find("rewrite one") != std::string::npos) {
      // Wrapped in a code fence, so the service has to find the JSON inside the text.
      return completion("```json\n" + json({{"slide", {{"layout", "statement"}, {"title", "Coffee, simply"}}}}).dump() + "\n```");
    }
    return completion({{"title", "Brewed Daily"}, {"slides", slide_list(6)}});
  });
  auto service = service_with_model(fake.url());
  const std::string token = sign_in(*service);

  const Reply chat = service->post_json("/slides/chat", kChat, token);
  ASSERT_EQ(chat.status, 200) << chat.body;
  const json reply = chat.json();
  EXPECT_EQ(reply["message"], "What is the funding ask?");
  EXPECT_EQ(reply["brief"]["purpose"], "general");  // not a deck purpose: the one sent, else the default
  EXPECT_EQ(reply["brief"]["language"], "ko");
  EXPECT_EQ(reply["brief"]["slideCount"], 20);
  EXPECT_EQ(reply["quickReplies"].size(), 6u);
  // One chat's 2000 credits off the starting 100000.
  EXPECT_EQ(reply["remaining"], 98000);

  const std::string id = service->post_json("/slides/generate", generate_body(6), token).json()["id"];
  const json deck = built_deck(*service, id, token);
  ASSERT_EQ(deck["status"], "completed");
  EXPECT_EQ(deck["title"], "Brewed Daily");
  ASSERT_EQ(deck["content"]["slides"].size(), 6u);
  EXPECT_EQ(deck["content"]["slides"][1]["title"], "Model slide 2");
  EXPECT_EQ(deck["content"]["slides"][1]["bullets"][1].get<std::string>().size(), 240u);  // cut to the bullet limit

  const Reply rewrite = service->post_json("/slides/" + id + "/ai/slide",
                                           {{"slide", deck["content"]["slides"][1]}, {"action", "emphasize"}}, token);
  ASSERT_EQ(rewrite.status, 200) << rewrite.body;
  EXPECT_EQ(rewrite.json()["slide"]["title"], "Coffee, simply");
  // The model's slide came without an id, so the one in the reply must be carried over from the
  // slide that was sent.
  EXPECT_EQ(rewrite.json()["slide"]["id"], deck["content"]["slides"][1]["id"]);

  // One chat, one generation and one rewrite: a good answer is neither asked for twice nor checked
  // with a further call.
  ASSERT_EQ(fake.requests().size(), 3u);
  for (const auto& request : fake.requests()) {
    EXPECT_EQ(request.target, "/v1/chat/completions");
    EXPECT_EQ(request.header("authorization"), std::string("Bearer ") + kKey);
    EXPECT_EQ(json::parse(request.body)["model"], "fake-1");
  }
  EXPECT_EQ(service->log().find(kKey), std::string::npos);
}

// The model would answer every rewrite: slides with nothing of the user's are refused before it is
// asked and before any credit is held, with the built-in planner's error.
TEST(AiModel, ARewriteOfASlideWithoutTheUsersWordsIsRefusedBeforeTheModelIsAsked) {
  Peer fake([](const PeerRequest&) {
    return completion(json({{"slide", {{"layout", "statement"}, {"title", "Made up"}}}}));
  });
  auto service = service_with_model(fake.url());
  const std::string token = sign_in(*service);
  // A blank deck will do, because the slide to rewrite travels in the request and just the deck's
  // id is needed.
  const std::string deck = service->post_json("/slides/blank", {{"title", "Mine"}, {"slides", nullptr}}, token).json()["id"];
  // The bullets are invitations to write something, not statements. The title alone does not count
  // as content to work from: this slide and the German one both have it and are refused.
  const json invitations = {{"layout", "bullets"}, {"title", "Wind"},
                            {"bullets", {"Add the main fact about wind", "Add an example that shows it"}}};
  // The same kind of invitation in German, so the refusal cannot rest on English phrases alone.
  const json german = {{"layout", "statement"}, {"title", "Wind"}, {"body", "Fügen Sie die wichtigste Tatsache hinzu: Wind"}};
  // Dashes where the figures are still to come: no words at all.
  const json placeholders = {{"layout", "statement"}, {"title", "\u2014"}, {"body", "\u2014 \u2013"}};
  // Three slides with four actions each make twelve refusals; the empty request list and the
  // untouched balance after the loops cover all of them together.
  for (const json& slide : {invitations, german, placeholders}) {
    for (const std::string action : {"simplify", "emphasize", "expand", "visualize"}) {
      const Reply reply = service->post_json("/slides/" + deck + "/ai/slide", {{"slide", slide}, {"action", action}}, token);
      EXPECT_EQ(reply.status, 422) << action << slide.dump() << reply.body;
      EXPECT_EQ(reply.error_code(), "AI_FAILED");
      EXPECT_NE(reply.body.find("This slide holds nothing to " + action + " without making up content; no credits were used"),
                std::string::npos) << reply.body;
    }
  }
  EXPECT_TRUE(fake.requests().empty());
  EXPECT_EQ(service->get("/token-history/token-usage", token).json()["remaining"], 100000);
  // A slide of the user's own words still goes to the model.
  const Reply own = service->post_json("/slides/" + deck + "/ai/slide",
                                       {{"slide", {{"layout", "bullets"}, {"title", "Wind"}, {"bullets", {"Turbines got taller"}}}},
                                        {"action", "emphasize"}}, token);
  EXPECT_EQ(own.status, 200) << own.body;
  // The one call here is also the first in the whole test. Without this last rewrite, a service
  // that refused every slide would pass as well.
  EXPECT_EQ(fake.requests().size(), 1u);
}

// Each case gives the same answer to a chat and to a generation, so one record has to fit both.
// The user must notice nothing: both requests succeed, the chat costs the same, and just the log
// tells why the model's answer was dropped.
TEST(AiModel, BadSlowOrRefusedAnswersFallBackToTheBuiltInPlanner) {
  struct Case {
    std::string name;
    PeerAnswer answer;
    // Text that must appear somewhere in the service's log, whichever of the two requests put it
    // there.
    std::string reason;
    std::string chat_message;  // a part of the chat reply's message
  };
  const std::vector<Case> cases = {
      {"not json", completion(std::string("Sure! Here is your brief.")), "no JSON object", "Who will watch"},
      {"wrong record", completion({{"message", 42}, {"brief", "x"}}), "failed the check", "Who will watch"},
      {"too few slides", completion({{"message", "Hi"}, {"brief", json::object()}, {"quickReplies", json::array()},
                                     {"ready", false}, {"slides", slide_list(2)}}), "failed the check", "Hi"},
      {"wrong json types", completion({{"message", "Hi"}, {"brief", {{"slideCount", "8"}}}, {"quickReplies", json::array()},
                                        {"ready", false}, {"title", "Typed"}, {"slides", [] {
                                          // Five slides, as many as the generation asks for, so
                                          // the count is right and the deck has to be turned down
                                          // for what is inside its third slide.
                                          json slides = slide_list(5);
                                          // The chart's type is a number where a name belongs.
                                          // Reading it as a string without a check would throw,
                                          // and the job must end in a completed deck instead.
                                          slides[2] = {{"layout", "chart"}, {"title", "Sales"},
                                                       {"chart", {{"type", 5}, {"categories", {"a"}}, {"series", {{{"values", {1}}}}}}}};
                                          return slides;
                                        }()}}),
       "failed the check", "Who will watch"},
      {"server error", PeerAnswer{500, "{}"}, "status 500", "Who will watch"},
      {"slow", PeerAnswer{200, "", PeerAnswer::Mode::Silent}, "timed out", "Who will watch"},
  };
  // A fresh service per case gives an empty log and a full balance, so a reason found in the log
  // belongs to this case and 98000 is right each time.
  for (const auto& c : cases) {
    Peer fake([&c](const PeerRequest&) { return c.answer; });
    auto service = service_with_model(fake.url());
    const std::string token = sign_in(*service);
    const Reply chat = service->post_json("/slides/chat", kChat, token);
    ASSERT_EQ(chat.status, 200) << c.name << chat.body;
    EXPECT_NE(chat.json()["message"].get<std::string>().find(c.chat_message), std::string::npos) << c.name;
    // The built-in planner's reply is charged like the model's, 2000 credits.
    EXPECT_EQ(chat.json()["remaining"], 98000) << c.name;
    const std::string id = service->post_json("/slides/generate", generate_body(5), token).json()["id"];
    const json deck = built_deck(*service, id, token);
    EXPECT_EQ(deck["status"], "completed") << c.name;
    // The deck has the requested five slides even where the model offered two.
    EXPECT_EQ(deck["content"]["slides"].size(), 5u) << c.name;
    const std::string log = service->log();
    // In the case marked "Hi" the chat half of the answer is good and gets used; the fallback, and
    // so the log line, concerns the generation alone.
    if (c.chat_message != "Hi") {
      EXPECT_NE(log.find("ai model: chat: "), std::string::npos) << c.name << log;
    }
    EXPECT_NE(log.find("ai model: generation: "), std::string::npos) << c.name;
    EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << log;
    EXPECT_EQ(log.find(kKey), std::string::npos);
  }
  // Nothing listens on the address: refused.
  std::string closed;
  {
    // Started just to obtain a port. It is gone at the end of the block, which leaves an address
    // where a connection is refused at once, unlike the silent peer, which accepts and lets the
    // timeout run.
    Peer gone([](const PeerRequest&) { return PeerAnswer{}; });
    closed = gone.url();
  }
  auto service = service_with_model(closed);
  const std::string token = sign_in(*service);
  const Reply chat = service->post_json("/slides/chat", kChat, token);
  ASSERT_EQ(chat.status, 200);
  EXPECT_NE(service->log().find("ai model: chat: no connection"), std::string::npos) << service->log();
}

// The balance covers one chat, so the credits have to be held before the model is asked. If they
// were charged after the answer, all eight requests would find 2000 credits and reach the model.
TEST(AiModel, EightChatsWithCreditsForOneMakeOneModelCall) {
  Peer fake([](const PeerRequest&) {
    // Keeps the first call open long enough for the other seven to arrive while it is unanswered.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return completion({{"message", "Who is it for?"}, {"brief", json::object()}, {"quickReplies", json::array()}, {"ready", false}});
  });
  auto service = service_with_model(fake.url());
  const std::string token = sign_in(*service);
  ASSERT_EQ(service->control("POST", "ai/account", {{"email", "model@example.com"}, {"remaining", 2000}}).status, 200);
  std::vector<std::thread> chats;
  // Sized before the threads start, and each thread writes its own element, so no lock is needed.
  std::vector<unsigned> statuses(8);
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    chats.emplace_back([&, i] { statuses[i] = service->post_json("/slides/chat", kChat, token).status; });
  }
  for (auto& chat : chats) chat.join();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200u), 1);
  // The other seven are refused for want of credit, and the count of requests below shows that
  // none of them reached the model.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 402u), 7);
  EXPECT_EQ(fake.requests().size(), 1u);
  EXPECT_EQ(service->get("/token-history/token-usage", token).json()["remaining"], 0);
}

// Covers both ways a picture can come back from the model: in a generated deck, where a catalog
// photo is accepted, and in a rewrite, where the slide's own picture is.
TEST(AiModel, OnlyPicturesTheServiceCanNameReachTheEditor) {
  const std::string photo = "/templates/photos/photo-1634647626758-ad751a260e9f-1280.webp";
  const std::string mine = "https://pictures.example.org/mine.png";
  Peer fake([&](const PeerRequest& request) {
    const std::string instructions = json::parse(request.body)["messages"][0]["content"];
    if (instructions.find("rewrite one") != std::string::npos) {
      // Each rewrite gets this same picture back, whether or not the slide sent had it, so the two
      // rewrites below differ in their request alone.
      return completion({{"slide", {{"layout", "image-text"}, {"title", "Look"}, {"image", {{"url", mine}}}}}});
    }
    json slides = slide_list(5);
    // An outside address that neither the catalog nor the user supplied. Had it been kept, opening
    // the deck would make the editor fetch it.
    slides[1] = {{"layout", "image-text"}, {"title", "Tracked"}, {"image", {{"url", "https://tracker.example/p.png?u=1"}}}};
    slides[2] = {{"layout", "image-text"}, {"title", "Catalog"}, {"image", {{"url", photo}, {"alt", "Hills"}}}};
    return completion({{"title", "Pictures"}, {"slides", slides}});
  });
  auto service = service_with_model(fake.url());
  const std::string token = sign_in(*service);
  const std::string id = service->post_json("/slides/generate", generate_body(5), token).json()["id"];
  const json deck = built_deck(*service, id, token);
  ASSERT_EQ(deck["status"], "completed") << deck.dump();
  const json& slides = deck["content"]["slides"];
  EXPECT_EQ(slides[1]["title"], "Tracked");
  // The slide stays, with its title, and loses just the picture; one bad address does not cost the
  // user the deck.
  EXPECT_TRUE(slides[1]["image"].is_null()) << slides[1].dump();
  EXPECT_EQ(slides[2]["image"]["url"], photo);

  // The model may hand back the slide's own picture, never one of its choosing.
  const json own = {{"id", "p1"}, {"layout", "image-text"}, {"title", "Mine"}, {"image", {{"url", mine}, {"alt", nullptr}}}};
  // Holds no picture, so the address that was right for the slide before must be dropped from this
  // one's rewrite.
  const json bare = {{"id", "p2"}, {"layout", "bullets"}, {"title", "Bare"}, {"bullets", {"One", "Two"}}};
  const Reply kept = service->post_json("/slides/" + id + "/ai/slide", {{"slide", own}, {"action", "emphasize"}}, token);
  ASSERT_EQ(kept.status, 200) << kept.body;
  EXPECT_EQ(kept.json()["slide"]["image"]["url"], mine);
  const Reply dropped = service->post_json("/slides/" + id + "/ai/slide", {{"slide", bare}, {"action", "emphasize"}}, token);
  ASSERT_EQ(dropped.status, 200) << dropped.body;
  EXPECT_TRUE(dropped.json()["slide"]["image"].is_null()) << dropped.body;
}

// A model that holds every call until released, and counts the calls in flight per tag found in them.
class HeldModel {
 public:
  HeldModel()
      : peer_([this](const PeerRequest& request) {
          // Looks for the marker in the raw request body, so it works for chats and rewrites
          // alike. Any call without it is counted as b's.
          const std::string tag = request.body.find("flood-a") != std::string::npos ? "a" : "b";
          std::unique_lock<std::mutex> lock(mutex_);
          const int now = ++in_flight_[tag];
          // The highest count seen at one time, kept after the calls have ended so a test can
          // check it at the close.
          most_[tag] = std::max(most_[tag], now);
          changed_.notify_all();
          // Waiting gives up the mutex, so further calls can enter and be counted while this one
          // is held. There is no time limit: a call stays until release, and calls that come after
          // it pass straight through.
          changed_.wait(lock, [this] { return released_; });
          --in_flight_[tag];
          return completion({{"message", "Noted."}, {"brief", json::object()}, {"quickReplies", json::array()},
                             {"ready", false}});
        }) {}
  // Runs before any member is destroyed, so a test that ends early does not leave handlers waiting
  // while peer_ shuts down.
  ~HeldModel() { release(); }

  std::string url() const { return peer_.url(); }
  // Waits (a while at most) until `tag` has `count` calls in flight.
  bool wait_for(const std::string& tag, int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Asking for a tag that has not been seen adds it with a count of zero. After 20 seconds the
    // result is false.
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return in_flight_[tag] >= count; });
  }
  int in_flight(const std::string& tag) {
    std::lock_guard<std::mutex> lock(mutex_);
    return in_flight_[tag];
  }
  int most(const std::string& tag) {
    std::lock_guard<std::mutex> lock(mutex_);
    return most_[tag];
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> in_flight_;
  std::map<std::string, int> most_;
  bool released_ = false;
  // Declared last, so it is built after the mutex and counters its handler uses, and destroyed
  // before them.
  Peer peer_;
};

// Twenty calls from account a meet a model that answers nothing until told to. The test wants two
// of them at the model, most of the rest turned away with 429, and account b served meanwhile.
TEST(AiModel, OneAccountsFloodOfModelCallsHoldsAFewTurnsAndNeverDeckReadsOrAnotherAccount) {
  struct Flood {
    const char* name;
    std::function<json(const std::string& deck_id)> body;
    // A plain function pointer is enough because the paths capture nothing, while one of the
    // bodies refers to the statement slide and needs std::function.
    std::string (*path)(const std::string& deck_id);
  };
  // The title carries the marker that HeldModel looks for, so a rewrite of this slide counts as
  // a's. The model's answer holds no slide, so such a rewrite ends refused even after the release.
  const json statement = {{"id", "t1"}, {"layout", "statement"}, {"title", "flood-a"}};
  const std::vector<Flood> floods = {
      {"chats", [](const std::string&) {
         return json({{"messages", {{{"role", "user"}, {"content", "flood-a"}}}}, {"brief", nullptr},
                      {"template", {{"kind", "none"}}}, {"uiLanguage", "en"}});
       }, [](const std::string&) { return std::string("/slides/chat"); }},
      {"rewrites that end refused", [&](const std::string&) { return json({{"slide", statement}, {"action", "expand"}}); },
       [](const std::string& deck_id) { return "/slides/" + deck_id + "/ai/slide"; }},
  };
  for (const Flood& flood : floods) {
    // Declared before the service, so the service is gone first and the model outlasts its calls.
    HeldModel model;
    setenv("TESSARON_AI_MODEL_KEY", kKey, 1);
    // A timeout of 60, against 2 elsewhere, so that the held calls remain in flight while the test
    // counts them.
    Service service({"--ai-model-url", model.url() + "/v1/chat/completions", "--ai-model", "fake-1",
                     "--ai-model-timeout", "60"});
    unsetenv("TESSARON_AI_MODEL_KEY");
    service.add_user("a@example.com", "correct horse battery");
    service.add_user("b@example.com", "correct horse battery");
    const std::string a = service.login("a@example.com", "correct horse battery")["accessToken"];
    const std::string b = service.login("b@example.com", "correct horse battery")["accessToken"];
    const std::string a_deck = service.post_json("/slides/blank", {{"title", "A"}, {"slides", {statement}}}, a).json()["id"];
    const std::string b_deck = service.post_json("/slides/blank", {{"title", "B"}, {"slides", nullptr}}, b).json()["id"];

    std::vector<long> statuses(20);
    // Counts finished calls across the threads; statuses itself is read after the joins.
    std::atomic<int> answered{0};
    std::vector<std::thread> senders;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      senders.emplace_back([&, i] {
        statuses[i] = service.post_json(flood.path(a_deck), flood.body(a_deck), a).status;
        ++answered;
      });
    }
    ASSERT_TRUE(model.wait_for("a", 2)) << flood.name;

    // While every call of a's is held: b's deck opens and b's chat reaches the model.
    tessaron::service_testing::Request read("GET", "/slides/" + b_deck, "", {}, b);
    // A read stuck behind a's held calls fails here after ten seconds rather than waiting for the
    // release.
    read.timeout_seconds = 10;
    EXPECT_EQ(service.call(read).status, 200) << flood.name;
    // Needs its own thread, since this chat is held by the model like the others and returns after
    // the release.
    std::thread b_chat([&] { service.post_json("/slides/chat", kChat, b); });
    EXPECT_TRUE(model.wait_for("b", 1)) << flood.name;
    // All of a's other calls are kept off the model, though b's has just been let through.
    EXPECT_EQ(model.in_flight("a"), 2) << flood.name;
    // Released only once every call beyond a's turns has been answered: on a busy machine the last
    // senders may start late, and a call sent after the release would simply run.
    for (int waited = 0; answered.load() < 14 && waited < 600; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    model.release();
    b_chat.join();
    for (auto& sender : senders) sender.join();
    // Checked after the joins, so it also covers calls that got their turn after the release: they
    // did not raise the peak above two.
    EXPECT_EQ(model.most("a"), 2) << flood.name;
    EXPECT_GE(std::count(statuses.begin(), statuses.end(), 429L), 14) << flood.name;
  }
}

}  // namespace

#endif
