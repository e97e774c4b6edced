#include "service/fair_pool.h"

#include <algorithm>

namespace tessaron::service {

PoolShares password_shares(std::size_t threads) { return PoolShares{std::max<std::size_t>(1, threads / 2), 16}; }

PoolShares quick_shares(std::size_t threads) { return PoolShares{std::max<std::size_t>(1, threads / 4), 64}; }

FairPool::FairPool(std::size_t threads, PoolShares shares) : shares_(shares) {
  shares_.running = std::max<std::size_t>(1, shares_.running);
  for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

FairPool::~FairPool() { stop(); }

std::optional<JobId> FairPool::post(const Principal& principal, const std::optional<Principal>& also,
                                    std::function<void()> job) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return std::nullopt;
  Queue& queue = queues_[principal.key];
  if (queue.jobs.size() >= shares_.waiting) {
    if (queue.jobs.empty()) queues_.erase(principal.key);
    return std::nullopt;
  }
  const JobId id = next_id_++;
  queue.jobs.push_back(Job{id, also ? also->key : std::string(), std::move(job)});
  if (!queue.in_turn) {
    queue.in_turn = true;
    turn_.push_back(principal.key);
  }
  wake_.notify_one();
  return id;
}

bool FairPool::take_back(JobId id) {
  Job dropped;  // what it holds goes once the lock is given back
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto turn = turn_.begin(); turn != turn_.end(); ++turn) {
    Queue& queue = queues_[*turn];
    const auto job = std::find_if(queue.jobs.begin(), queue.jobs.end(), [id](const Job& j) { return j.id == id; });
    if (job == queue.jobs.end()) continue;
    dropped = std::move(*job);
    queue.jobs.erase(job);
    if (queue.jobs.empty()) {
      queues_.erase(*turn);
      turn_.erase(turn);
    }
    return true;
  }
  return false;
}

std::optional<std::pair<std::string, FairPool::Job>> FairPool::next_job() {
  auto below_share = [this](const std::string& key) {
    const auto found = running_.find(key);
    return found == running_.end() || found->second < shares_.running;
  };
  for (auto turn = turn_.begin(); turn != turn_.end(); ++turn) {
    const std::string key = *turn;
    Queue& queue = queues_[key];
    const Job& front = queue.jobs.front();
    if (!below_share(key) || (!front.also.empty() && !below_share(front.also))) continue;
    Job job = std::move(queue.jobs.front());
    queue.jobs.pop_front();
    // Served: to the back of the turn, or out of it when nothing more waits.
    turn_.erase(turn);
    if (queue.jobs.empty()) {
      queues_.erase(key);
    } else {
      turn_.push_back(key);
    }
    ++running_[key];
    if (!job.also.empty()) ++running_[job.also];
    return std::make_pair(key, std::move(job));
  }
  return std::nullopt;
}

void FairPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    auto next = next_job();
    if (!next) {
      wake_.wait(lock);
      continue;
    }
    lock.unlock();
    try {
      next->second.run();
    } catch (...) {
      // A job answers its own failures; nothing may end the thread.
    }
    next->second.run = nullptr;  // what the job held goes before the lock is taken
    lock.lock();
    for (const std::string* key : {&next->first, &next->second.also}) {
      if (key->empty()) continue;
      auto count = running_.find(*key);
      if (count != running_.end() && --count->second == 0) running_.erase(count);
    }
    // A share came free: a job another thread could not start may start now.
    wake_.notify_one();
  }
}

void FairPool::stop() {
  std::unordered_map<std::string, Queue> dropped;  // what the jobs hold goes outside the lock
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    dropped.swap(queues_);
    turn_.clear();
  }
  wake_.notify_all();
  for (auto& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace tessaron::service
