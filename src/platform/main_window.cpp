/*
 * Builds the GTK window around one WebKit view and answers what the page and the desktop ask of
 * it. The constructor sets up context, view and signal handlers; attach_host() then connects the
 * command host and the loopback server, and load_page() comes last, since the page depends on
 * both. Page files and scheme calls enter through serve_page(), window and dialog calls through
 * handle_service(), and events travel back through emit(). GTK signals keep the shared flags
 * (press, maximized, close guard, destroying) current. Once window_ is null or destroying_ is set,
 * closing, reloading and service calls do nothing further to the window.
 */
#include "platform/main_window.h"

#include <gio/gio.h>

#include "../../config/app_config.h"
#include "lib/host.h"
#include "lib/path_text.h"
#include "platform/allocator_scavenger.h"
#include "platform/asset_scheme.h"
#include "platform/descriptor_headroom.h"
#include "platform/display_rendering.h"
#include "platform/embedded_assets.h"
#include "platform/font_stylesheets.h"
#include "platform/graphics_policy.h"
#include "platform/loopback_server.h"
#include "platform/main_thread.h"
#include "platform/navigation_rules.h"
#include "platform/script_channel.h"
#include "platform/slide_printing.h"
#include "platform/test_dialog_answers.h"
#include "platform/toolkit_gl.h"

namespace tessaron::platform {

namespace {

using json = nlohmann::json;

// Counted from each finished load, so the scavenger is resumed four seconds after the page has
// arrived.
constexpr guint kScavengerHoldAfterLoadMs = 4000;

// Installed before any page script: the registry the host's events are dispatched through.
constexpr const char* kEventsScript = R"JS((() => {
  if (window.__tessaronEvents) return;
  const listeners = new Map();
  const registry = Object.freeze({
    listen(event, fn) {
      let set = listeners.get(event);
      if (!set) { set = new Set(); listeners.set(event, set); }
      const entry = { fn };
      set.add(entry);
      return () => { set.delete(entry); };
    },
    dispatch(event, payload) {
      const set = listeners.get(event);
      if (!set) return;
      for (const entry of [...set]) {
        try { entry.fn(payload); } catch (error) { setTimeout(() => { throw error; }); }
      }
    },
  });
  Object.defineProperty(window, '__tessaronEvents', { value: registry, writable: false, configurable: false });
})();)JS";

// The free names event and payload are the keys emit() puts in its argument dictionary, so
// renaming one side breaks the other. The payload arrives as JSON text and is parsed here. A page
// without the registry ignores the event.
constexpr const char* kDispatchBody =
    "const registry = window.__tessaronEvents; if (registry) registry.dispatch(event, JSON.parse(payload));";

// Gives an empty string when args is no object, the key is absent or the value is not a string, so
// callers treat a missing and an empty argument alike. The checks must stay in this order:
// indexing a const json object by an absent key is undefined behaviour.
std::string string_arg(const json& args, const char* key) {
  return args.is_object() && args.contains(key) && args[key].is_string() ? args[key].get<std::string>() : std::string();
}

// Only a real JSON true counts. A missing key, the number 1 or the string "true" all give false.
bool bool_arg(const json& args, const char* key) {
  return args.is_object() && args.contains(key) && args[key].is_boolean() && args[key].get<bool>();
}

// Names are compared exactly, including letter case, so "north" gives nothing and the resize call
// is then rejected.
std::optional<GdkWindowEdge> edge_named(const std::string& name) {
  static const std::pair<const char*, GdkWindowEdge> kEdges[] = {
      {"North", GDK_WINDOW_EDGE_NORTH},         {"South", GDK_WINDOW_EDGE_SOUTH},
      {"East", GDK_WINDOW_EDGE_EAST},           {"West", GDK_WINDOW_EDGE_WEST},
      {"NorthEast", GDK_WINDOW_EDGE_NORTH_EAST}, {"NorthWest", GDK_WINDOW_EDGE_NORTH_WEST},
      {"SouthEast", GDK_WINDOW_EDGE_SOUTH_EAST}, {"SouthWest", GDK_WINDOW_EDGE_SOUTH_WEST},
  };
  for (const auto& [n, e] : kEdges)
    if (name == n) return e;
  return std::nullopt;
}

// Adds one chooser filter for each entry of args.filters that has an extensions array. Entries of
// another shape are skipped, not reported, so a malformed filter never stops the dialog from
// opening.
void add_filters(GtkFileChooser* chooser, const json& args) {
  if (!args.is_object() || !args.contains("filters") || !args["filters"].is_array()) return;
  for (const auto& f : args["filters"]) {
    if (!f.is_object() || !f.contains("extensions") || !f["extensions"].is_array()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, string_arg(f, "name").c_str());
    for (const auto& e : f["extensions"]) {
      if (!e.is_string()) continue;
      std::string ext = e.get<std::string>();
      // The wildcard must not go through the loop below, which keeps only letters and digits and
      // would leave the bare pattern "*.".
      if (ext == "*") {
        gtk_file_filter_add_pattern(filter, "*");
        continue;
      }
      // GTK patterns are case-sensitive; match the extension in any letter case.
      std::string pattern = "*.";
      // Each letter becomes a two-letter class and a digit stays as it is: "mp4" gives
      // "*.[mM][pP]4", which matches clip.mp4 and CLIP.MP4. The unsigned char matters, because the
      // ctype functions are undefined for negative values.
      for (unsigned char c : ext) {
        if (std::isalpha(c)) {
          pattern += '[';
          pattern += char(std::tolower(c));
          pattern += char(std::toupper(c));
          pattern += ']';
        } else if (std::isalnum(c)) {
          pattern += char(c);
        }
      }
      gtk_file_filter_add_pattern(filter, pattern.c_str());
    }
    // The new filter has a floating reference that the chooser takes over, so it is not released
    // here.
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

void apply_default_path(GtkFileChooser* chooser, const std::string& path, bool saving) {
  if (path.empty()) return;
  std::error_code ec;
  const std::filesystem::path p(path);
  if (std::filesystem::is_directory(p, ec)) {
    gtk_file_chooser_set_current_folder(chooser, p.c_str());
    return;
  }
  if (p.has_parent_path() && std::filesystem::is_directory(p.parent_path(), ec))
    gtk_file_chooser_set_current_folder(chooser, p.parent_path().c_str());
  // The name is offered even when the parent folder does not exist. It applies only to saving,
  // because GTK allows a suggested name only in save mode.
  if (saving && p.has_filename()) gtk_file_chooser_set_current_name(chooser, p.filename().c_str());
}

// An unknown or empty kind falls back to the plain information box.
GtkMessageType message_type(const std::string& kind) {
  if (kind == "warning") return GTK_MESSAGE_WARNING;
  if (kind == "error") return GTK_MESSAGE_ERROR;
  return GTK_MESSAGE_INFO;
}

// Turns the graphics facts into WebKit's acceleration policy. The facts are taken by value, so the
// display check filled in here does not change the caller's options. The Default case leaves the
// policy that the settings object started with.
void apply_compositing_policy(WebKitSettings* settings, GraphicsFacts facts) {
  facts.display_without_direct_rendering = display_lacks_direct_rendering();
  switch (choose_compositing(facts)) {
    case Compositing::Never:
      webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
      break;
    case Compositing::Always:
      webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
      break;
    case Compositing::Default:
      break;
  }
}

}  // namespace

// GTK and WebKit signal handlers, kept together with access to the window's private state.
struct WindowSignals {
  static void on_page_request(WebKitURISchemeRequest* request, gpointer self) {
    static_cast<MainWindow*>(self)->serve_page(request);
  }

  // Serves assets only to this window's own view, and only once attach_host() has set the host,
  // because assets_dir_ is empty before that.
  static void on_asset_request(WebKitURISchemeRequest* request, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    if (webkit_uri_scheme_request_get_web_view(request) != self->view_ || !self->host_) {
      finish_request(request, text_response(403, "forbidden"));
      return;
    }
    serve_asset(request, self->assets_dir_);
  }

  // Decides each navigation and new-window request. Responses are left to WebKit's default by
  // returning FALSE. A navigation inside the page's own origin proceeds; anything else is
  // described as a LinkClick, perhaps handed to the desktop's opener, and then refused in the
  // view. Returning TRUE tells WebKit that the decision has been made here.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
    WebKitURIRequest* req = webkit_navigation_action_get_request(action);
    const char* uri = webkit_uri_request_get_uri(req);
    const std::string target = uri ? uri : "";
    const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    // A request for a new window never passes here, even for the page's own address, since this
    // program shows a single view.
    if (!new_window && is_page_navigation(target)) {
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    const guint mods = webkit_navigation_action_get_modifiers(action);
    LinkClick click;
    click.uri = target;
    // Script-driven navigations reach this point too, so the rule for opening externally has to
    // know whether a link was really clicked.
    click.link_clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
    click.button = webkit_navigation_action_get_mouse_button(action);
    click.ctrl = mods & GDK_CONTROL_MASK;
    click.shift = mods & GDK_SHIFT_MASK;
    click.alt = mods & GDK_MOD1_MASK;
    click.meta = mods & (GDK_META_MASK | GDK_SUPER_MASK);
    click.new_window = new_window;
    if (opens_externally(click)) open_uri_externally(target.c_str(), nullptr);
    // Everything else leaves the page's origin and is refused.
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }

  // Clipboard access is the only permission granted. Requests such as camera, microphone, location
  // or notifications are denied at once without asking the user.
  static gboolean on_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    if (WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request))
      webkit_permission_request_allow(request);
    else
      webkit_permission_request_deny(request);
    return TRUE;
  }

  // alert and confirm become native message boxes; confirm answers true only for OK.
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    const auto type = webkit_script_dialog_get_dialog_type(dialog);
    // Other kinds, such as prompt and before-unload, return FALSE and keep WebKit's own handling.
    if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
    // The box is answered after this handler has returned, so the reference keeps the dialog alive
    // until the response callback closes and releases it. The page's script stays blocked until
    // that close.
    webkit_script_dialog_ref(dialog);
    // The message goes through "%s" because GTK treats this argument as a printf format; a message
    // containing "100%d" would otherwise read arguments that do not exist.
    GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(self->window_), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                            type == WEBKIT_SCRIPT_DIALOG_ALERT ? GTK_MESSAGE_INFO : GTK_MESSAGE_QUESTION,
                                            type == WEBKIT_SCRIPT_DIALOG_ALERT ? GTK_BUTTONS_OK : GTK_BUTTONS_OK_CANCEL, "%s",
                                            webkit_script_dialog_get_message(dialog));
    gtk_window_set_title(GTK_WINDOW(box), std::string(config::kProductName).c_str());
    g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* box, gint response, gpointer data) {
                       auto* dialog = static_cast<WebKitScriptDialog*>(data);
                       // An alert has no result to set, and WebKit accepts the confirmed flag only
                       // on confirm dialogs. The flag has to be set before the close, which is
                       // what lets the script continue.
                       if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM)
                         webkit_script_dialog_confirm_set_confirmed(dialog, response == GTK_RESPONSE_OK);
                       webkit_script_dialog_close(dialog);
                       webkit_script_dialog_unref(dialog);
                       gtk_widget_destroy(GTK_WIDGET(box));
                     }),
                     dialog);
    gtk_widget_show(box);
    return TRUE;
  }

  // Remembers the press so that a later window:start_dragging or window:start_resize_dragging call
  // can hand it to the window manager, which needs the button, root position and time of the
  // original event. The extra double-click and triple-click events GDK sends are ignored. FALSE
  // lets the view handle the press as usual.
  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    if (event->type == GDK_BUTTON_PRESS)
      self->press_ = {true, event->button, gint(event->x_root), gint(event->y_root), event->time};
    return FALSE;
  }

  // The page draws its own hover hints: the engine's would stay on screen until the pointer moves,
  // even after their control was used or went away.
  static gboolean on_query_tooltip(GtkWidget* widget, gint, gint, gboolean, GtkTooltip*, gpointer) {
    // Stopping the emission here keeps the view's own class handler from running, which is where
    // the engine would supply its tooltip text. Returning FALSE alone would let that handler go
    // on.
    g_signal_stop_emission_by_name(widget, "query-tooltip");
    return FALSE;
  }

  // A release of whichever button ends the remembered press, so a drag call that arrives late
  // finds nothing to continue.
  static gboolean on_button_release(GtkWidget*, GdkEventButton*, gpointer user) {
    static_cast<MainWindow*>(user)->press_.down = false;
    return FALSE;
  }

  // Collects the file paths of the drag. File data and the drop signal can come in either order:
  // paths that are already here are sent by on_drag_drop(), while a drop that came first leaves
  // drop_pending_ set and the event is sent from here.
  static void on_drag_data(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data, guint, guint, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    gchar** uris = gtk_selection_data_get_uris(data);
    // Data that carries no URI list leaves the earlier paths alone.
    if (!uris) return;
    self->drag_paths_.clear();
    for (gchar** u = uris; *u; ++u) {
      // Addresses that are not local files, such as an http link, give null here and are left out.
      // g_free accepts that null.
      gchar* path = g_filename_from_uri(*u, nullptr, nullptr);
      if (path) self->drag_paths_.emplace_back(path_to_text(path));
      g_free(path);
    }
    g_strfreev(uris);
    if (self->drop_pending_ && !self->drag_paths_.empty()) {
      self->drop_pending_ = false;
      self->emit("drag-drop", json{{"paths", self->drag_paths_}});
    }
  }

  static gboolean on_drag_drop(GtkWidget*, GdkDragContext*, gint, gint, guint, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    if (!self->drag_paths_.empty()) {
      self->emit("drag-drop", json{{"paths", self->drag_paths_}});
      self->drag_paths_.clear();
    } else {
      // The paths have not arrived yet, or a leave signal has cleared them just before the drop,
      // so on_drag_data() must send the event when they come.
      self->drop_pending_ = true;
    }
    return FALSE;  // the page still gets its own drop event
  }

  static void on_drag_leave(GtkWidget*, GdkDragContext*, guint, gpointer user) {
    static_cast<MainWindow*>(user)->drag_paths_.clear();
  }

  // Records size and position only while the window is in its normal state. The saved geometry is
  // therefore the one to return to after maximizing or going full screen, not the size of the
  // whole monitor.
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure*, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    if (!self->maximized_ && !self->fullscreen_ && !self->minimized_) {
      gtk_window_get_size(GTK_WINDOW(widget), &self->geometry_.width, &self->geometry_.height);
      int x = 0, y = 0;
      gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
      self->geometry_.x = x;
      self->geometry_.y = y;
    }
    return FALSE;
  }

  // Copies the window manager's report into the three flags. They follow what actually happened,
  // not what was asked for, so a refused maximize leaves maximized_ false.
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    self->maximized_ = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
    self->fullscreen_ = event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN;
    self->minimized_ = event->new_window_state & GDK_WINDOW_STATE_ICONIFIED;
    return FALSE;
  }

  // The title bar's close button takes the same road as window:close, so the page's guard applies
  // to both.
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer user) {
    static_cast<MainWindow*>(user)->request_close();
    return TRUE;  // destroy() or the page's decision closes the window, never GTK's default
  }

  // GTK is already tearing the widget down, so window_ must be cleared for the null checks
  // elsewhere to hold. Setting destroying_ as well covers a destruction that did not start in
  // destroy(). Quitting the main loop lets the program end.
  static void on_destroy(GtkWidget*, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    self->window_ = nullptr;
    self->destroying_ = true;
    gtk_main_quit();
  }

  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer user) {
    // A new document has not asked for a guard yet. One left over from the old page would make
    // closing wait for an answer that nobody gives.
    if (event == WEBKIT_LOAD_STARTED) static_cast<MainWindow*>(user)->close_guard_ = false;
    // The page's own start follows its load; the allocator catching up on everything freed meanwhile
    // would spin against that start, so it waits a while longer.
    if (event == WEBKIT_LOAD_FINISHED)
      g_timeout_add(kScavengerHoldAfterLoadMs, [](gpointer) -> gboolean {
        resume_allocator_scavenger();
        return G_SOURCE_REMOVE;
      }, nullptr);
  }

  // Drops the close guard first, because a dead page can no longer answer "close-requested" and
  // the window could not be closed. A process ended on request through the API is not a crash and
  // is not reloaded.
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer user) {
    auto* self = static_cast<MainWindow*>(user);
    self->close_guard_ = false;
    if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API) self->reload_after_crash();
  }

  // The automation driver gets the existing view instead of a fresh one. The constructor has
  // marked that view as controlled by automation, which WebKit requires of the view returned here.
  static WebKitWebView* on_create_automation_view(WebKitAutomationSession*, gpointer user) {
    return static_cast<MainWindow*>(user)->view_;
  }

  // Connected only in automation mode. The session asks for its view through create-web-view, so
  // that handler must be in place before the driver opens a window.
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer user) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, std::string(config::kPackageName).c_str());
    webkit_application_info_set_version(info, 0, 1, 10);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_automation_view), user);
  }
};

// Builds everything in dependency order: window, web context with its schemes, settings, view,
// channels, signals. The host is not known yet, so asset requests are refused until attach_host().
// Handlers receive this as a raw pointer, so the object must stay at one address and outlive the
// main loop's callbacks.
MainWindow::MainWindow(WindowOptions options) : options_(std::move(options)) {
  const auto& cfg = config::kMainWindow;
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(cfg.title).c_str());
  gtk_window_set_decorated(GTK_WINDOW(window_), cfg.decorated);
  gtk_window_set_resizable(GTK_WINDOW(window_), cfg.resizable);
  gtk_window_set_role(GTK_WINDOW(window_), std::string(cfg.label).c_str());
  GdkGeometry hints{};
  hints.min_width = cfg.min_width;
  hints.min_height = cfg.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
  geometry_.width = cfg.width;
  geometry_.height = cfg.height;

  // Automation runs use an ephemeral store that writes nothing to disk, so they neither see nor
  // change the user's stored page data.
  WebKitWebsiteDataManager* data = options_.automation
                                       ? webkit_website_data_manager_new_ephemeral()
                                       : webkit_website_data_manager_new(
                                             "base-data-directory", (options_.web_data_dir / "data").c_str(),
                                             "base-cache-directory", (options_.web_data_dir / "cache").c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  // Secure registration makes pages of these schemes count as secure contexts, and CORS
  // registration lets the page make cross-origin requests to them, which WebKit refuses for
  // unknown schemes. Both are done before the view exists and starts loading.
  for (auto scheme : {config::kPageScheme, config::kAssetScheme}) {
    const std::string s(scheme);
    webkit_security_manager_register_uri_scheme_as_secure(security, s.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, s.c_str());
  }
  webkit_web_context_register_uri_scheme(context_, std::string(config::kPageScheme).c_str(), WindowSignals::on_page_request, this, nullptr);
  webkit_web_context_register_uri_scheme(context_, std::string(config::kAssetScheme).c_str(), WindowSignals::on_asset_request, this, nullptr);
  if (options_.automation) {
    webkit_web_context_set_automation_allowed(context_, TRUE);
    g_signal_connect(context_, "automation-started", G_CALLBACK(WindowSignals::on_automation_started), this);
  }

  // The event registry is injected into the top frame at document start, so page scripts can
  // register listeners from their first line. Subframes do not get it.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script = webkit_user_script_new(kEventsScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  apply_compositing_policy(settings, options_.graphics);

  // The web context and the automation flag can be set only while the view is being constructed,
  // hence g_object_new with all properties at once. The view takes its own references to content
  // and settings, so the two releases below drop only the local ones.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "user-content-manager", content,
                                       "settings", settings, "is-controlled-by-automation", options_.automation, nullptr));
  g_object_unref(content);
  g_object_unref(settings);

  // Service calls come back into handle_service() through this callback. Host commands need
  // set_host(), which attach_host() calls later.
  ipc_ = std::make_unique<IpcChannel>(view_, [this](const std::string& name, const json& args, Resolver resolve) {
    handle_service(name, args, std::move(resolve));
  });
  script_channel_ = std::make_unique<ScriptChannel>(view_, ipc_.get());
  if (!script_channel_->install()) script_channel_.reset();  // the page then uses the scheme channel

  g_signal_connect(view_, "decide-policy", G_CALLBACK(WindowSignals::on_decide_policy), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(WindowSignals::on_permission), this);
  if (!options_.automation)  // under automation the driver answers the page's dialogs
    g_signal_connect(view_, "script-dialog", G_CALLBACK(WindowSignals::on_script_dialog), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(WindowSignals::on_button_press), this);
  g_signal_connect(view_, "button-release-event", G_CALLBACK(WindowSignals::on_button_release), this);
  g_signal_connect(view_, "query-tooltip", G_CALLBACK(WindowSignals::on_query_tooltip), this);
  g_signal_connect(view_, "drag-data-received", G_CALLBACK(WindowSignals::on_drag_data), this);
  g_signal_connect(view_, "drag-drop", G_CALLBACK(WindowSignals::on_drag_drop), this);
  g_signal_connect(view_, "drag-leave", G_CALLBACK(WindowSignals::on_drag_leave), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(WindowSignals::on_configure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(WindowSignals::on_window_state), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(WindowSignals::on_delete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(WindowSignals::on_destroy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(WindowSignals::on_load_changed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(WindowSignals::on_web_process_terminated), this);

  // The container takes over the view's floating reference, so view_ is a borrowed pointer that is
  // valid as long as the window holds it.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  // Must come after the signal connections: it shows the window, and the configure and state
  // events that follow fill geometry_ and the flags.
  restore_state();
}

MainWindow::~MainWindow() {
  // The loopback server's threads may still run while the process ends; it is never torn down.
  (void)loopback_.release();
  if (context_) g_object_unref(context_);
}

// Applies the saved window state, or the configured defaults when there is no state file or it
// cannot be loaded. Size, position and the maximized or full-screen request are set before the
// window is shown, so that it does not first appear in the wrong place.
void MainWindow::restore_state() {
  const auto& cfg = config::kMainWindow;
  std::optional<WindowState> saved;
  if (options_.state_file) saved = load_window_state(*options_.state_file);
  int width = cfg.width, height = cfg.height;
  bool placed = false;
  bool visible = true;
  if (saved) {
    // A saved size below the minimum is raised to it: 500 with a minimum of 800 gives 800. Larger
    // sizes are kept.
    width = std::max(saved->width, cfg.min_width);
    height = std::max(saved->height, cfg.min_height);
    visible = saved->visible;
    // Reuse the saved position only while it still lies on a connected monitor.
    GdkDisplay* display = gdk_display_get_default();
    if (saved->x && saved->y && display && gdk_display_get_monitor_at_point(display, *saved->x + 1, *saved->y + 1)) {
      GdkRectangle area{};
      gdk_monitor_get_geometry(gdk_display_get_monitor_at_point(display, *saved->x + 1, *saved->y + 1), &area);
      // GDK returns the nearest monitor when the point lies on none, so a non-null monitor proves
      // nothing and the point is tested against its area. With one monitor at 0 and 1920 wide, a
      // saved x of 1918 tests 1919 and is kept, while 1919 tests 1920 and the window is centred
      // instead, if so configured.
      if (*saved->x + 1 >= area.x && *saved->x + 1 < area.x + area.width && *saved->y + 1 >= area.y &&
          *saved->y + 1 < area.y + area.height) {
        gtk_window_move(GTK_WINDOW(window_), *saved->x, *saved->y);
        placed = true;
      }
    }
    if (saved->maximized) gtk_window_maximize(GTK_WINDOW(window_));
    if (saved->fullscreen) gtk_window_fullscreen(GTK_WINDOW(window_));
  }
  if (!placed && cfg.centered) gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  gtk_window_set_default_size(GTK_WINDOW(window_), width, height);
  // Seeds the geometry for a window that starts maximized: on_configure() records nothing in that
  // state, and save_state() would otherwise have no normal size to write.
  geometry_.width = width;
  geometry_.height = height;
  gtk_widget_show(GTK_WIDGET(view_));
  // A window saved as hidden is only realized, which creates its native window without putting it
  // on screen. present() can show it later.
  if (visible) gtk_widget_show(window_);
  else gtk_widget_realize(window_);
}

// Writes the normal geometry together with the current flags. state_saved_ becomes true only when
// the write succeeds, so a failed attempt can be repeated and a successful one is not. It needs a
// live window to read the visibility.
void MainWindow::save_state() {
  if (!options_.state_file || state_saved_ || !window_) return;
  WindowState s = geometry_;
  s.maximized = maximized_;
  s.fullscreen = fullscreen_;
  s.visible = gtk_widget_get_visible(window_);
  state_saved_ = save_window_state(*options_.state_file, s);
}

// Connects the host once it exists. Call it before load_page(): the policy header and the injected
// script below take effect only for documents loaded afterwards. The host is kept as a raw pointer
// here and in the server's callback, so it must outlive the calls that may still arrive.
void MainWindow::attach_host(Host* host) {
  host_ = host;
  assets_dir_ = host->assets_dir();
  ipc_->set_host(host);
  // Byte commands from the loopback server reach the dispatcher on the main thread, as scheme calls do.
  loopback_ = LoopbackServer::start(assets_dir_, [host](CallPtr call) {
    run_on_main([host, call] {
      // A false return means the host did not take the call, so the rejection is sent here;
      // without it the waiting client would get no answer.
      if (!host->dispatch(call)) call->resolve(RejectReply{"Command " + call->name + " not found"});
    });
  });
  if (loopback_) {
    // The port is known only now, so the policy is rebuilt to name the server's origin.
    // serve_page() sends it with the page. Without a server the original policy stays and neither
    // base address is defined.
    options_.content_security_policy = config::content_security_policy(loopback_->origin());
    // Both bases hold only our origin and a hex token, so they can be written into the script text.
    const std::string script = "Object.defineProperty(window, '__tessaronMediaBase', { value: '" + loopback_->media_base() +
                               "', writable: false, configurable: false });"
                               "Object.defineProperty(window, '__tessaronCommandBase', { value: '" +
                               loopback_->command_base() + "', writable: false, configurable: false });";
    // Only our own page ever learns the token.
    const std::string page_pattern = std::string(config::kPageOrigin) + "/*";
    // WebKit reads this list up to the null entry, so the terminator has to stay.
    const char* allow[] = {page_pattern.c_str(), nullptr};
    WebKitUserScript* base = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view_), base);
    webkit_user_script_unref(base);
  }
}

void MainWindow::load_page() {
  webkit_web_view_load_uri(view_, (std::string(config::kPageOrigin) + std::string(config::kEntryPage)).c_str());
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

// Allows three reloads within a minute, so a page that crashes on every start does not loop
// forever. After crashes at 0, 10 and 20 seconds, a fourth at 30 is not reloaded, but a fourth at
// 61 is, since the first has dropped out of the window. The steady clock keeps changes of the
// system time out of this count.
void MainWindow::reload_after_crash() {
  constexpr int kMaxReloads = 3;
  constexpr auto kWindow = std::chrono::minutes(1);
  if (!window_ || destroying_) return;
  const auto now = std::chrono::steady_clock::now();
  while (!crashes_.empty() && now - crashes_.front() > kWindow) crashes_.pop_front();
  if (static_cast<int>(crashes_.size()) >= kMaxReloads) return;
  crashes_.push_back(now);
  // Not from inside the signal: the view finishes its own clean-up first.
  g_idle_add_full(G_PRIORITY_DEFAULT, +[](gpointer data) -> gboolean {
    static_cast<MainWindow*>(data)->load_page_when_descriptors_allow();
    return G_SOURCE_REMOVE;
  }, this, nullptr);
}

// A web process that died because the process ran out of descriptors cannot be started again
// until some are free: the toolkit aborts the whole process when it cannot make the new process's
// sockets. The window waits and looks again; the loopback server keeps serving meanwhile.
void MainWindow::load_page_when_descriptors_allow() {
  constexpr int kDescriptorsForAWebProcess = 64;
  constexpr guint kLookAgainMs = 250;
  // Checked on each round, because the window may have been closed while the timer was waiting.
  if (!window_ || destroying_) return;
  if (has_descriptor_headroom(kDescriptorsForAWebProcess)) {
    load_page();
    return;
  }
  g_timeout_add(kLookAgainMs, +[](gpointer data) -> gboolean {
    static_cast<MainWindow*>(data)->load_page_when_descriptors_allow();
    return G_SOURCE_REMOVE;
  }, this);
}

// Asks to close. With the guard set, only an event goes to the page and the window stays open; the
// page then has to call window:destroy, as another window:close would just ask again. Without a
// guard it closes at once.
void MainWindow::request_close() {
  if (!window_ || destroying_) return;
  if (close_guard_) {
    emit("close-requested", nullptr);
    return;
  }
  destroy();
}

void MainWindow::destroy() {
  if (!window_ || destroying_) return;
  // Set before the widget goes, so that a second close request or a service call arriving during
  // the teardown is turned away.
  destroying_ = true;
  // Has to run before the widget is destroyed: that call runs on_destroy(), which clears window_,
  // and save_state() then has nothing to read.
  save_state();
  gtk_widget_destroy(window_);
}

// Restores a minimized window before raising it. Presenting also shows a window that was started
// hidden.
void MainWindow::present() {
  if (window_ == nullptr) return;
  gtk_window_deiconify(GTK_WINDOW(window_));
  gtk_window_present_with_time(GTK_WINDOW(window_), GDK_CURRENT_TIME);
}

// Sends an event to the page's registry. Nothing is sent while the view shows no address or one
// outside the page's origin, and such events are dropped, not queued.
void MainWindow::emit(const std::string& event, const json& payload) {
  const char* current = webkit_web_view_get_uri(view_);
  if (!current || !is_page_navigation(current)) return;
  GVariantDict dict;
  // Event and payload travel as function arguments, not as script text, so quotes or line breaks
  // in them need no escaping and cannot alter the script.
  g_variant_dict_init(&dict, nullptr);
  g_variant_dict_insert(&dict, "event", "s", event.c_str());
  // The replace handler turns bytes that are not valid UTF-8 into the replacement character, where
  // the default handler would throw out of a GTK callback.
  g_variant_dict_insert(&dict, "payload", "s", payload.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
  webkit_web_view_call_async_javascript_function(view_, kDispatchBody, -1, g_variant_dict_end(&dict), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
}

// Answers requests on the page scheme. Command calls are split off by their path prefix before the
// view and method checks, so those checks do not cover them and ipc_->handle() gets such requests
// as they are. The rest is read-only content for this view.
void MainWindow::serve_page(WebKitURISchemeRequest* request) {
  const std::string path = webkit_uri_scheme_request_get_path(request);
  const std::string_view prefix = config::kIpcPrefix;
  if (path.rfind(prefix, 0) == 0) {
    ipc_->handle(request, std::string_view(path).substr(prefix.size()));
    return;
  }
  if (webkit_uri_scheme_request_get_web_view(request) != view_) {
    finish_request(request, text_response(403, "forbidden"));
    return;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // A request without a method is treated as a GET.
  if (method && std::string_view(method) != "GET" && std::string_view(method) != "HEAD") {
    finish_request(request, text_response(405, "method not allowed"));
    return;
  }
  if (const auto picture = stand_in_picture_for(path)) {
    serve_stand_in_picture(request, *picture);
    return;
  }
  // The font stylesheet is produced on request and depends on the query; other paths are looked up
  // among the embedded page files. Both give an empty result for what they do not have, which
  // becomes the 404.
  auto file = path == kFontStylesheetPath ? font_stylesheet(query_of(webkit_uri_scheme_request_get_uri(request)))
                                           : embedded::find_page_file(path);
  if (!file) {
    finish_request(request, text_response(404, "not found"));
    return;
  }
  SchemeResponse response;
  response.content_type = file->content_type;
  response.body = std::move(file->bytes);
  response.headers = {
      {"Content-Security-Policy", options_.content_security_policy},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-cache"},
  };
  finish_request(request, std::move(response));
}

// Carries out the window, dialog, opener and event calls by name. Quick ones resolve before
// returning; printing and dialogs move the resolver into a callback and resolve when the user is
// done. A new branch must return after resolving or handing on the resolver, or it falls through
// to the rejection at the end.
void MainWindow::handle_service(const std::string& name, const json& args, Resolver resolve) {
  // Calls that arrive while the window is going away get an answer and change nothing.
  if (!window_ || destroying_) return resolve(RejectReply{"the window is closing"});
  GtkWindow* win = GTK_WINDOW(window_);
  const json null_value = nullptr;
  if (name == "app:version") return resolve(JsonReply{std::string(config::kVersion)});
  if (name == "window:minimize") {
    gtk_window_iconify(win);
    return resolve(JsonReply{null_value});
  }
  if (name == "window:toggle_maximize") {
    // Either source counts as maximized, here and in window:is_maximized, because maximized_
    // changes only when the window-state event arrives.
    if (maximized_ || gtk_window_is_maximized(win)) gtk_window_unmaximize(win);
    else gtk_window_maximize(win);
    return resolve(JsonReply{null_value});
  }
  if (name == "window:is_maximized") return resolve(JsonReply{maximized_ || gtk_window_is_maximized(win)});
  if (name == "window:is_fullscreen") return resolve(JsonReply{fullscreen_});
  if (name == "window:is_minimized") return resolve(JsonReply{minimized_});
  if (name == "window:set_fullscreen") {
    if (bool_arg(args, "fullscreen")) gtk_window_fullscreen(win);
    else gtk_window_unfullscreen(win);
    return resolve(JsonReply{null_value});
  }
  if (name == "window:set_title") {
    gtk_window_set_title(win, string_arg(args, "title").c_str());
    return resolve(JsonReply{null_value});
  }
  if (name == "window:close" || name == "window:destroy") {
    resolve(JsonReply{null_value});
    // Let the answer reach the page before the window goes.
    struct Later {
      MainWindow* self;
      bool destroy;
    };
    // The low-priority idle source runs after pending work of higher priority. The window may be
    // gone by then, which both functions check for themselves. GLib deletes the Later record
    // through the notify callback once the source is removed.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, +[](gpointer data) -> gboolean {
      const auto* later = static_cast<Later*>(data);
      // window:destroy skips the close guard, which makes it the page's way to finish a close it
      // was asked about.
      if (later->destroy) later->self->destroy();
      else later->self->request_close();
      return G_SOURCE_REMOVE;
    }, new Later{this, name == "window:destroy"}, +[](gpointer data) { delete static_cast<Later*>(data); });
    return;
  }
  if (name == "window:print") {
    // Answers once the pages are printed (or the dialog is cancelled): the page keeps them until then,
    // and then tells the user where they went.
    print_slides(view_, win, [resolve = std::move(resolve)](PrintOutcome outcome) {
      if (outcome.failure) return resolve(RejectReply{*outcome.failure});
      nlohmann::json answer{{"printedTo", printed_to_value(outcome.where)}};
      if (outcome.file) answer["file"] = path_to_text(*outcome.file);
      resolve(JsonReply{std::move(answer)});
    });
    return;
  }
  if (name == "window:set_close_guard") {
    close_guard_ = bool_arg(args, "guarded");
    return resolve(JsonReply{null_value});
  }
  if (name == "window:start_dragging" || name == "window:start_resize_dragging") {
    // Only a press that is still held can be continued by the window manager.
    if (press_.down) {
      if (name == "window:start_dragging") {
        gtk_window_begin_move_drag(win, gint(press_.button), press_.root_x, press_.root_y, press_.time);
      } else {
        const auto edge = edge_named(string_arg(args, "direction"));
        if (!edge) return resolve(RejectReply{"unknown resize direction"});
        gtk_window_begin_resize_drag(win, *edge, gint(press_.button), press_.root_x, press_.root_y, press_.time);
      }
      // The window manager takes over the pointer, and the view may never see the release.
      // Clearing the press here keeps a second call from starting another drag from it.
      press_.down = false;
    }
    return resolve(JsonReply{null_value});
  }
  if (name == "dialog:open" || name == "dialog:save") {
    const bool saving = name == "dialog:save";
    // Folder and multiple selection exist only for opening, so a save call that passes them has
    // them ignored.
    const bool directory = !saving && bool_arg(args, "directory");
    const bool multiple = !saving && bool_arg(args, "multiple");
    if (auto answer = test_dialog_answer(saving ? "save" : "open", args)) {
      // Pre-set paths are in the text form the page uses; they are answered as the real dialog would.
      json result = nullptr;
      // The result's shape follows multiple, not the form of the preset: "a" becomes ["a"] when
      // several are allowed, and ["a","b"] becomes "a" when not. Anything else, including an empty
      // array, answers null like a cancelled dialog.
      if (answer->is_string()) result = multiple ? json::array({*answer}) : *answer;
      else if (answer->is_array() && !answer->empty()) result = multiple ? *answer : (*answer)[0];
      return resolve(JsonReply{result});
    }
    std::string title = string_arg(args, "title");
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        title.empty() ? nullptr : title.c_str(), win,
        saving ? GTK_FILE_CHOOSER_ACTION_SAVE : directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN,
        nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), multiple);
    // Choosing an existing file asks before replacing it, as every save dialog does.
    if (saving) gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
    add_filters(GTK_FILE_CHOOSER(chooser), args);
    // Turns the page's text form back into file name bytes, the reverse of path_to_text() in the
    // response below.
    apply_default_path(GTK_FILE_CHOOSER(chooser), path_from_text(string_arg(args, "defaultPath")), saving);
    struct Pending {
      Resolver resolve;
      bool multiple;
    };
    // The response handler owns this record and frees it. The resolver has been moved into it, so
    // it must not be used in this function any more.
    auto* pending = new Pending{std::move(resolve), multiple};
    g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                       std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
                       json result = nullptr;
                       if (response == GTK_RESPONSE_ACCEPT) {
                         json paths = json::array();
                         GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                         for (GSList* f = files; f; f = f->next) {
                           // File names are bytes; the text form keeps names that are not UTF-8 exact.
                           paths.push_back(path_to_text(static_cast<char*>(f->data)));
                           g_free(f->data);
                         }
                         g_slist_free(files);
                         // An accepted choice gives an array when multiple is set, even for one
                         // file, and otherwise a single string. Cancelling leaves null.
                         if (!paths.empty()) result = pending->multiple ? paths : paths[0];
                       }
                       pending->resolve(JsonReply{result});
                       // A native chooser is not a widget and has no owner but its creator, so
                       // this drops the reference that kept it alive while it was shown.
                       g_object_unref(dialog);
                     }),
                     pending);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    return;
  }
  // Shows a message or confirm box. A confirm answers true only for the OK button, so cancelling
  // or closing the box gives false; a message answers null whichever way it is closed.
  if (name == "dialog:message" || name == "dialog:confirm") {
    const bool confirm = name == "dialog:confirm";
    if (auto answer = test_dialog_answer(confirm ? "confirm" : "message", args))
      return resolve(JsonReply{confirm ? json(answer->is_boolean() && answer->get<bool>()) : json(nullptr)});
    GtkWidget* box = gtk_message_dialog_new(win, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                            confirm ? GTK_MESSAGE_QUESTION : message_type(string_arg(args, "kind")),
                                            confirm ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK, "%s",
                                            string_arg(args, "message").c_str());
    const std::string title = string_arg(args, "title");
    gtk_window_set_title(GTK_WINDOW(box), title.empty() ? std::string(config::kProductName).c_str() : title.c_str());
    struct Pending {
      Resolver resolve;
      bool confirm;
    };
    auto* pending = new Pending{std::move(resolve), confirm};
    g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* box, gint response, gpointer data) {
                       std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
                       pending->resolve(JsonReply{pending->confirm ? json(response == GTK_RESPONSE_OK) : json(nullptr)});
                       gtk_widget_destroy(GTK_WIDGET(box));
                     }),
                     pending);
    gtk_widget_show(box);
    return;
  }
  if (name == "opener:open_url") {
    const std::string url = string_arg(args, "url");
    // The page chooses this address, so it is checked against the configured rule before the
    // desktop's opener sees it.
    if (!config::is_openable_url(url)) return resolve(RejectReply{"Not allowed to open url " + url});
    GError* error = nullptr;
    if (!open_uri_externally(url.c_str(), &error)) {
      // The text is copied before the error is freed, and an opener that fails without setting an
      // error still gets a reason.
      std::string text = error ? error->message : "cannot open url";
      if (error) g_error_free(error);
      return resolve(RejectReply{text});
    }
    return resolve(JsonReply{null_value});
  }
  if (name == "event:emit") {
    const std::string event = string_arg(args, "event");
    // Names are limited to 1 to 64 characters from letters, digits and - _ : /. So "menu:open"
    // passes, while an empty name or one with a space is rejected.
    const bool valid = !event.empty() && event.size() <= 64 &&
                       std::all_of(event.begin(), event.end(), [](unsigned char c) {
                         return std::isalnum(c) || c == '-' || c == '_' || c == ':' || c == '/';
                       });
    if (!valid) return resolve(RejectReply{"invalid event name"});
    // A valid name can only have come from an object, so args can be searched here without another
    // type check. A missing payload is sent as null.
    emit(event, args.contains("payload") ? args["payload"] : json(nullptr));
    return resolve(JsonReply{null_value});
  }
  // Reached by names that no branch above has handled.
  resolve(RejectReply{name + " not allowed"});
}

}  // namespace tessaron::platform
