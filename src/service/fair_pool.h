// Worker threads shared by principal: each principal may have a few jobs running and a bounded
// number waiting, and a free thread takes the next principal in turn, so one principal's backlog never
// stands in front of another's first job. A job may name a second share (the account a sign-in names)
// that bounds how many of its jobs run at once, from any principal. A job still waiting can be taken
// back.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "service/principal.h"

namespace tessaron::service {

struct PoolShares {
  std::size_t running = 1;   // jobs of one principal (or one second share) running at once
  std::size_t waiting = 16;  // jobs of one principal waiting
};

// The password hashing's shares: half the threads for one address or one account at once, and a
// few sign-ins waiting per address.
PoolShares password_shares(std::size_t threads);
// The quick workers' shares: a quarter of the threads for one principal (there are twice as many as
// cores, so that is half the cores), and a backlog as deep as a busy editor's bursts.
PoolShares quick_shares(std::size_t threads);

using JobId = std::uint64_t;

class FairPool {
 public:
  FairPool(std::size_t threads, PoolShares shares);
  ~FairPool();  // stops and joins
  FairPool(const FairPool&) = delete;
  FairPool& operator=(const FairPool&) = delete;

  // The job's id, or none when the principal already has its share waiting.
  std::optional<JobId> post(const Principal& principal, const std::optional<Principal>& also, std::function<void()> job);
  // True when the job was still waiting: it will never run.
  bool take_back(JobId id);
  // Jobs not yet started are dropped; running ones finish.
  void stop();
  std::size_t threads() const { return threads_.size(); }
  const PoolShares& shares() const { return shares_; }

 private:
  struct Job {
    JobId id = 0;
    std::string also;  // empty: none
    std::function<void()> run;
  };
  struct Queue {
    std::deque<Job> jobs;
    bool in_turn = false;
  };
  void work();
  // The next job a free thread may start, taken out of its queue; none when every waiting job's
  // principal or second share has its running share.
  std::optional<std::pair<std::string, Job>> next_job();

  PoolShares shares_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  JobId next_id_ = 1;
  std::unordered_map<std::string, Queue> queues_;  // by principal key
  std::list<std::string> turn_;                    // principals with waiting jobs, next first
  std::unordered_map<std::string, std::size_t> running_;  // by principal key and second share
  std::vector<std::thread> threads_;
};

}  // namespace tessaron::service
