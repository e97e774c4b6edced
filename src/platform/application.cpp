/*
 * Runs the program as a window, from the graphics checks before GTK starts to the exit code after
 * its main loop ends. run_window_mode builds the window, wraps it in a WindowHandle and gives that
 * to the host, which reaches the window only through it. Each window action of the handle is
 * passed to the main thread, where the window pointer and the exit code are used without a lock.
 * The process leaves through _Exit, so no destructor of the window or host runs.
 */
#include "platform/application.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "../../config/app_config.h"
#include "lib/host.h"
#include "platform/allocator_scavenger.h"
#include "platform/graphics_probe.h"
#include "platform/main_thread.h"
#include "platform/main_window.h"
#include "platform/toolkit_gl.h"

namespace tessaron::platform {

namespace {

namespace fs = std::filesystem;

// The host's handle on the window: events and exit, callable from any thread.
class WindowHandle : public AppHandle {
 public:
  explicit WindowHandle(MainWindow* window) : window_(window) {}
  void emit(const std::string& event, const nlohmann::json& payload) override {
    // The pointer is tested inside the main-thread call, not here: an event that gets its turn
    // after detach() is dropped. The event and payload are captured by copy because the caller's
    // references may be gone by then.
    run_on_main([this, event, payload] {
      if (window_) window_->emit(event, payload);
    });
  }
  void exit(int code) override {
    run_on_main([this, code] {
      // Stored before the window is destroyed, so that run_window_mode finds it once the main loop
      // has ended.
      exit_code_ = code;
      if (window_) window_->destroy();
    });
    // Should the main loop not end in time, the process still ends with the asked code.
    std::thread([code] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      std::fflush(nullptr);
      std::_Exit(code);
    }).detach();
  }
  std::optional<std::string> open_url(const std::string& url) override {
    // A promise cannot be copied; sharing it lets the lambda that holds it be copied.
    auto opened = std::make_shared<std::promise<std::optional<std::string>>>();
    auto answer = opened->get_future();
    run_on_main([url, opened] {
      GError* error = nullptr;
      if (open_uri_externally(url.c_str(), &error)) return opened->set_value(std::nullopt);
      std::string text = error != nullptr ? error->message : "cannot open the browser";
      if (error != nullptr) g_error_free(error);
      opened->set_value(std::move(text));
    });
    // Blocks the calling thread until the main thread has tried to open the address. Nothing means
    // success, a text is the reason for the failure.
    return answer.get();
  }
  void bring_to_front() override {
    run_on_main([this] {
      if (window_) window_->present();
    });
  }
  void detach() { window_ = nullptr; }
  int exit_code() const { return exit_code_; }

 private:
  MainWindow* window_;
  int exit_code_ = 0;
};

// The web view's own storage lives with the other local, non-roaming data.
fs::path web_data_dir() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  fs::path base;
  // A relative XDG_CACHE_HOME is ignored, as if unset. With HOME=/home/u the base is then
  // /home/u/.cache, and without HOME the temporary folder.
  if (cache && *cache && fs::path(cache).is_absolute()) base = cache;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".cache";
  else base = fs::temp_directory_path();
  return base / std::string(config::kIdentifier) / "webview";
}

}  // namespace

int run_window_mode(const std::vector<std::string>& args, const AppContext& context) {
  const GraphicsFacts graphics = graphics_facts_before_display();
  // This and the scavenger's pause come before gtk_init_check, which opens the display.
  leave_toolkit_gl_off_where_software(graphics);
  pause_allocator_scavenger();
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "error while running Tessaron Slides: cannot open the display\n");
    return 101;
  }
  g_set_application_name(std::string(config::kProductName).c_str());
  g_set_prgname(std::string(config::kIdentifier).c_str());

  WindowOptions options;
  // Skips the program name in args[0]; the test for empty keeps begin() + 1 from passing the end.
  for (const auto& a : std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()))
    if (a == "--automation") options.automation = true;
  options.content_security_policy = context.content_security_policy;
  // Without a data folder state_file keeps its default.
  if (const auto data_dir = resolve_data_dir()) options.state_file = *data_dir / std::string(config::kWindowStateFile);
  options.web_data_dir = web_data_dir();
  options.graphics = graphics;

  auto window = std::make_unique<MainWindow>(std::move(options));
  auto handle = std::make_shared<WindowHandle>(window.get());
  auto setup = Host::setup(handle, args);
  if (auto* error = std::get_if<std::string>(&setup)) {
    std::fprintf(stderr, "Failed to setup app: %s\n", error->c_str());
    std::fflush(stderr);
    std::_Exit(101);
  }
  std::unique_ptr<Host> host = std::move(std::get<std::unique_ptr<Host>>(setup));
  // The host is attached before the page loads, so it is in place when the page's first requests
  // come.
  window->attach_host(host.get());
  window->load_page();
  gtk_main();
  handle->detach();
  const int code = handle->exit_code();
  // Task commands may still hold the host; the process ends here without tearing it down.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace tessaron::platform
