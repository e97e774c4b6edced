// The host's asynchronous runtime: worker threads for task commands and a separate pool for
// blocking file work, so neither the window's thread nor the workers wait on the disk.
#pragma once

#include <cstddef>
#include <functional>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace tessaron {

class Runtime {
 public:
  Runtime(std::size_t workers = 2, std::size_t blocking = 8) : workers_(workers), blocking_(blocking) {}
  ~Runtime() { shutdown(); }

  template <class F>
  void spawn(F&& task) {
    boost::asio::post(workers_, std::forward<F>(task));
  }
  template <class F>
  void spawn_blocking(F&& work) {
    boost::asio::post(blocking_, std::forward<F>(work));
  }

  // Lets queued work finish, then joins every thread.
  void shutdown() {
    workers_.join();
    blocking_.join();
  }

 private:
  boost::asio::thread_pool workers_;
  boost::asio::thread_pool blocking_;
};

}  // namespace tessaron
