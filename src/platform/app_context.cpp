/*
 * Collects the content security policy and the page file count, and proves that the entry page can
 * be read. The large-stack variant runs this on a thread of its own, which hands the result or the
 * error text back through a ContextJob.
 */
#include "platform/app_context.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "../../config/app_config.h"
#include "platform/embedded_assets.h"

namespace tessaron::platform {

AppContext build_app_context() {
  AppContext ctx;
  ctx.content_security_policy = config::content_security_policy();
  ctx.page_files = embedded::page_file_count();
  // The lookup also decompresses the page, so a damaged one fails here too; the bytes are dropped.
  if (!embedded::find_page_file(config::kEntryPage))
    throw std::runtime_error("the editor page is not embedded (build the front end first)");
  return ctx;
}

namespace {

struct ContextJob {
  AppContext context;
  std::string error;
  bool ok = false;
};

void* build_context_thread(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  // An exception leaving a thread's start function would terminate the process, so its text
  // travels back in the job.
  try {
    job->context = build_app_context();
    job->ok = true;
  } catch (const std::exception& e) {
    job->error = e.what();
  }
  return nullptr;
}

}  // namespace

AppContext build_app_context_on_large_stack() {
  constexpr std::size_t kStack = 8 * 1024 * 1024;
  ContextJob job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kStack);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, build_context_thread, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(rc));
    std::exit(101);
  }
  // The job lives in this stack frame, so the thread must have ended before it is read or the
  // function returns.
  pthread_join(thread, nullptr);
  if (!job.ok) {
    std::fprintf(stderr, "the generated application context failed during creation: %s\n", job.error.c_str());
    std::exit(101);
  }
  return std::move(job.context);
}

}  // namespace tessaron::platform
