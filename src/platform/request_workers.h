// The threads that answer the page's requests off the window's thread. Asset reads and picture
// drawings each have their own: a page asking for hundreds of pictures never holds up an asset read.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace boost::asio {
class thread_pool;
}

namespace tessaron::platform {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues the work for a thread of the pool; runs it at once when no thread could be started.
  void run(std::function<void()> work);

 private:
  std::unique_ptr<boost::asio::thread_pool> pool_;
};

// Reads of stored assets: quick, one file each.
WorkerPool& asset_readers();

// Drawings of stand-in pictures: tens of milliseconds each.
WorkerPool& picture_drawers();

}  // namespace tessaron::platform
