#include "remote/service_tasks.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace tessaron {

void run_service_task(std::function<void()> task) {
  // Never destroyed: a transfer still running when the process ends is simply cut off.
  static auto* pool = new boost::asio::thread_pool(12);
  boost::asio::post(*pool, std::move(task));
}

}  // namespace tessaron
