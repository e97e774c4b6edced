#include "remote/service_tasks.h"

#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace tessaron {

namespace {

// Never destroyed: a transfer still running when the process ends is simply cut off.
boost::asio::thread_pool& lane_pool(ServiceLane lane) {
  static auto* short_calls = new boost::asio::thread_pool(8);
  static auto* transfers = new boost::asio::thread_pool(8);
  return lane == ServiceLane::Transfer ? *transfers : *short_calls;
}

}  // namespace

void run_service_task(ServiceLane lane, std::function<void()> task) {
  if (lane == ServiceLane::SignIn || lane == ServiceLane::Notice) {
    std::thread(std::move(task)).detach();
    return;
  }
  boost::asio::post(lane_pool(lane), std::move(task));
}

}  // namespace tessaron
