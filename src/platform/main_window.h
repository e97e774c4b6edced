// The one window "main": a frameless GTK window holding the web view that shows the editor page,
// with the page scheme, the asset scheme, IPC, events, dialogs and the framework's window services.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "lib/command_call.h"
#include "platform/graphics_policy.h"
#include "platform/ipc_channel.h"
#include "platform/window_state.h"

namespace tessaron {
class Host;
}

namespace tessaron::platform {

struct WindowOptions {
  bool automation = false;
  std::string content_security_policy;
  std::optional<std::filesystem::path> state_file;  // absent when no data folder can be named
  std::filesystem::path web_data_dir;
  // What the machine has for GL, read before the display opened; the window adds the display's fact.
  GraphicsFacts graphics;
};

class LoopbackServer;
class ScriptChannel;

class MainWindow {
 public:
  explicit MainWindow(WindowOptions options);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void attach_host(Host* host);
  void load_page();
  // Main thread only. Payloads travel as call arguments, never as script text.
  void emit(const std::string& event, const nlohmann::json& payload);
  // A close the user or the page asks for: while the page holds a close guard, it is asked first
  // ("close-requested") and decides; otherwise the window closes.
  void request_close();
  // Main thread only. Un-minimises the window and gives it the keyboard focus.
  void present();
  // Saves the window state and destroys the window, which ends the main loop. Once only: later
  // calls (a second click on close, a queued page close) do nothing.
  void destroy();

 private:
  friend struct WindowSignals;
  void handle_service(const std::string& name, const nlohmann::json& args, Resolver resolve);
  void serve_page(WebKitURISchemeRequest* request);
  void save_state();
  void restore_state();
  // The page's process ended without being asked to: load the editor again, whose start screen
  // offers the recovery copies. A page that keeps ending right after loading is not reloaded forever.
  void reload_after_crash();
  void load_page_when_descriptors_allow();

  WindowOptions options_;
  GtkWidget* window_ = nullptr;  // cleared when the window is destroyed
  bool destroying_ = false;
  // Set by the page while it wants to decide about closes itself; reset when the page reloads or
  // its process ends, so the window can always be closed again.
  bool close_guard_ = false;
  std::deque<std::chrono::steady_clock::time_point> crashes_;
  WebKitWebContext* context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::unique_ptr<IpcChannel> ipc_;
  std::unique_ptr<ScriptChannel> script_channel_;
  Host* host_ = nullptr;
  std::filesystem::path assets_dir_;
  std::unique_ptr<LoopbackServer> loopback_;

  // Last known unmaximized geometry and flags, kept for the state file.
  WindowState geometry_;
  bool maximized_ = false, fullscreen_ = false, minimized_ = false, state_saved_ = false;

  // The pointer press that a page-driven move or resize continues.
  struct Press {
    bool down = false;
    guint button = 0;
    gint root_x = 0, root_y = 0;
    guint32 time = 0;
  } press_;

  // Files of the drag in progress, delivered to the page on drop.
  std::vector<std::string> drag_paths_;
  bool drop_pending_ = false;
};

}  // namespace tessaron::platform
