/*
 * Runs work on a Boost.Asio thread pool, or on the calling thread when the pool could not be
 * created.
 */
#include "platform/request_workers.h"

#include <algorithm>
#include <exception>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace tessaron::platform {

WorkerPool::WorkerPool(std::size_t threads) {
  try {
    pool_ = std::make_unique<boost::asio::thread_pool>(threads);
  } catch (const std::exception&) {
    pool_.reset();
  }
}

// Defaulted here because unique_ptr needs the complete thread_pool type to delete it.
WorkerPool::~WorkerPool() = default;

void WorkerPool::run(std::function<void()> work) {
  if (!pool_) return work();
  try {
    boost::asio::post(*pool_, std::move(work));
  } catch (const std::exception&) {
    work();
  }
}

WorkerPool& asset_readers() {
  static WorkerPool pool(4);
  return pool;
}

WorkerPool& picture_drawers() {
  // An unknown core count of 0 gives 2 threads, 6 cores give 3, and 16 give 4.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
  return pool;
}

}  // namespace tessaron::platform
