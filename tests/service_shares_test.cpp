// The service's scarce things are shared by principal (the account when signed in, else the address):
// floods of other addresses and accounts neither queue out a user's sign-in nor keep their
// connections from getting in. Loopback addresses other than 127.0.0.1 stand for other machines.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/fair_pool.h"
#include "service_test_support.h"

namespace svc = tessaron::service;

namespace {

// One thread, held by a first job: what is posted meanwhile runs each waiting principal in turn
// (whatever account the jobs name), a job taken back never runs, and a principal's waiting work is
// bounded.
TEST(FairPool, TakesWaitingPrincipalsInTurn) {
  svc::FairPool pool(1, svc::PoolShares{1, 3});
  std::mutex mutex;
  std::condition_variable released;
  bool go = false;
  bool holding = false;
  std::vector<std::string> ran;
  auto job = [&](std::string name) {
    return [&, name] {
      std::lock_guard<std::mutex> lock(mutex);
      ran.push_back(name);
    };
  };
  const svc::Principal a{"address a"}, b{"address b"}, c{"address c"};
  const svc::Principal shared_account{"email x"};
  ASSERT_TRUE(pool.post(a, std::nullopt, [&] {
    std::unique_lock<std::mutex> lock(mutex);
    holding = true;
    released.notify_all();
    released.wait(lock, [&] { return go; });
  }));
  {
    std::unique_lock<std::mutex> lock(mutex);
    released.wait(lock, [&] { return holding; });
  }
  ASSERT_TRUE(pool.post(a, std::nullopt, job("a1")));
  ASSERT_TRUE(pool.post(a, std::nullopt, job("a2")));
  const auto dropped = pool.post(a, std::nullopt, job("a3"));
  ASSERT_TRUE(dropped);
  EXPECT_FALSE(pool.post(a, std::nullopt, job("a4")));  // a has its share waiting
  ASSERT_TRUE(pool.post(b, shared_account, job("b1")));
  ASSERT_TRUE(pool.post(c, shared_account, job("c1")));
  EXPECT_TRUE(pool.take_back(*dropped));
  EXPECT_FALSE(pool.take_back(*dropped));
  {
    std::lock_guard<std::mutex> lock(mutex);
    go = true;
  }
  released.notify_all();
  for (int i = 0; i < 500; ++i) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (ran.size() == 4) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "c1", "a2"}));
}

// The quick workers' shares: one principal holding every job it may (running and waiting, each held
// until the test lets them go) runs on its share of the threads only, is refused past its waiting
// bound, and another principal's job runs on a free thread meanwhile.
TEST(FairPool, QuickSharesLeaveThreadsToAnotherPrincipal) {
  const svc::PoolShares shares = svc::quick_shares(8);
  ASSERT_LT(shares.running, 8u);
  svc::FairPool pool(8, shares);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t inside = 0, most_inside = 0, done = 0;
  bool go = false, b_ran = false;
  const svc::Principal a{"account a"}, b{"account b"};
  auto held_job = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    most_inside = std::max(most_inside, ++inside);
    changed.notify_all();
    changed.wait(lock, [&] { return go; });
    --inside;
    ++done;
    changed.notify_all();
  };
  // As many as run at once first, so the waiting ones are counted once those have started.
  for (std::size_t i = 0; i < shares.running; ++i) EXPECT_TRUE(pool.post(a, std::nullopt, held_job));
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return inside >= shares.running; });
  }
  for (std::size_t i = 0; i < shares.waiting; ++i) EXPECT_TRUE(pool.post(a, std::nullopt, held_job));
  EXPECT_FALSE(pool.post(a, std::nullopt, [] {}));
  EXPECT_TRUE(pool.post(b, std::nullopt, [&] {
    std::lock_guard<std::mutex> lock(mutex);
    b_ran = true;
    changed.notify_all();
  }));
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(30), [&] { return b_ran; });
    EXPECT_TRUE(b_ran);
    EXPECT_EQ(inside, shares.running);
    go = true;
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(30), [&] { return done == shares.running + shares.waiting; });
  }
  EXPECT_EQ(done, shares.running + shares.waiting);
  EXPECT_EQ(most_inside, shares.running);
}

}  // namespace

#ifdef TESSARON_SERVICE_TEST_EXE

using tessaron::service_testing::RawClient;
using tessaron::service_testing::Service;

namespace {

std::string login_request(const std::string& email, const std::string& password, bool close = true) {
  const std::string body = nlohmann::json{{"email", email}, {"password", password}}.dump();
  return "POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + (close ? "\r\nConnection: close" : "") + "\r\n\r\n" + body;
}

// The password threads the service runs on this machine (half the cores).
std::size_t password_threads() { return std::max(1u, std::max(2u, std::thread::hardware_concurrency()) / 2); }

// The default hash cost, so sign-ins queue for the password threads.
const std::vector<std::string> kSlowHashes = {"--scrypt-n", "32768"};

// Each flood's sign-ins are sent and waiting before b signs in from an address of its own; the
// sign-ins of the flood answered between b's request and b's answer are bounded by the flood's
// addresses and the threads, not by the size of its backlog.
TEST(ServiceShares, FloodedPasswordThreadsStillTakeEachAddressInTurn) {
  struct Flood {
    const char* name;
    int addresses;
    int per_address;
    bool own_account;  // else a made-up email each time
  };
  const Flood floods[] = {
      {"one address signing in to its own account", 1, 64, true},
      {"made-up emails from nine addresses", 9, 20, false},
  };
  for (const Flood& f : floods) {
    Service service(kSlowHashes);
    service.add_user("mallory@example.org", "pw");
    service.add_user("b@example.org", "pw");
    std::atomic<int> answered{0};
    std::atomic<int> refused_at_once{0};
    std::vector<std::thread> flood;
    for (int a = 0; a < f.addresses; ++a) {
      for (int i = 0; i < f.per_address; ++i) {
        flood.emplace_back([&, a, i] {
          RawClient client(service, "127.0.1." + std::to_string(a + 1));
          const std::string email = f.own_account ? "mallory@example.org" : "ghost" + std::to_string(a * 1000 + i) + "@example.org";
          client.send(login_request(email, "pw"));
          const int status = client.status(std::chrono::seconds(120));
          if (status == 429) ++refused_at_once;
          if (status == 200 || status == 401) ++answered;
        });
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawClient b(service, "127.0.0.9");
    const int before = answered.load();
    b.send(login_request("b@example.org", "pw"));
    const int status = b.status(std::chrono::seconds(120));
    const int during = answered.load() - before;
    for (auto& thread : flood) thread.join();
    EXPECT_EQ(status, 200) << f.name;
    // One turn of each flooding address, what the threads were running, and as many answers sent
    // just before b's request that their clients, on a busy machine, counted only after it.
    EXPECT_LE(during, f.addresses + 2 * static_cast<int>(password_threads())) << f.name;
    // Each address has a bounded share of the queue: the rest of its backlog is answered at once.
    EXPECT_GT(refused_at_once.load(), 0) << f.name;
  }
}

// Every slot is taken by connections from four addresses whose pipelined sign-ins wait for the
// password threads: a connection of another address still gets in, each time, as one of theirs
// whose sign-in is still waiting gives up its slot.
TEST(ServiceShares, ConnectionsWaitingInAQueueGiveUpTheirSlots) {
  std::vector<std::string> args = kSlowHashes;
  args.insert(args.end(), {"--max-connections", "16"});
  Service service(args);
  service.add_user("mallory@example.org", "pw");
  std::string pipelined;
  for (int i = 0; i < 30; ++i) pipelined += login_request("mallory@example.org", "pw", false);
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < 16; ++i) {
    held.push_back(std::make_unique<RawClient>(service, "127.0.1." + std::to_string(i % 4 + 1)));
    held.back()->send(pipelined);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int turned_away = 0;
  for (int i = 0; i < 10; ++i) {
    RawClient b(service, "127.0.0.9");
    b.send("GET /users/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    if (b.status(std::chrono::seconds(30)) == 503) ++turned_away;
  }
  EXPECT_EQ(turned_away, 0);
}

std::string get_request(const std::string& path, const std::string& token, bool close = true) {
  return "GET " + path + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token + "\r\n" +
         (close ? "Connection: close\r\n" : "") + "\r\n";
}

// Every slot is taken: five idle connections of one address, and eleven of an account signed in from
// eleven addresses. A newcomer gets in by one of the account's connections giving up its slot, since
// the account holds the most wherever it connects from.
TEST(ServiceShares, AnAccountOnManyAddressesGivesUpItsSlotsAsOne) {
  Service service({"--max-connections", "16"});
  service.add_user("m@example.org", "pw");
  const std::string m = service.login("m@example.org", "pw")["accessToken"];
  ASSERT_EQ(service.get("/users/me", m).status, 200);
  std::vector<std::unique_ptr<RawClient>> address;
  for (int i = 0; i < 5; ++i) address.push_back(std::make_unique<RawClient>(service, "127.0.2.1"));
  std::vector<std::unique_ptr<RawClient>> account;
  for (int i = 0; i < 11; ++i) {
    account.push_back(std::make_unique<RawClient>(service, "127.0.1." + std::to_string(i + 1)));
    account.back()->send(get_request("/users/me", m, false));
    ASSERT_EQ(account.back()->status(std::chrono::seconds(30)), 200);
  }
  RawClient newcomer(service, "127.0.0.9");
  newcomer.send("GET /users/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(newcomer.status(std::chrono::seconds(30)), 401);
  int address_closed = 0;
  for (auto& client : address) {
    client->send("GET /users/me HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    address_closed += client->status(std::chrono::seconds(30)) != 401;
  }
  int account_closed = 0;
  for (auto& client : account) {
    client->send(get_request("/users/me", m));
    account_closed += client->status(std::chrono::seconds(30)) != 200;
  }
  EXPECT_EQ(address_closed, 0);
  EXPECT_EQ(account_closed, 1);
}

}  // namespace

#endif
