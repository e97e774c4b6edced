#include "lib/app_state.h"

#include <sys/stat.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "lib/credential_store.h"
#include "lib/host.h"
#include "lib/path_text.h"
#include "lib/paths.h"
#include "lib/private_folder.h"
#include "remote/service_address.h"

namespace tessaron {

std::vector<std::string> collect_startup_files(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  for (size_t i = 1; i < args.size() && out.size() < 8; ++i) {
    const std::string& arg = args[i];
    if (arg.empty() || arg.front() == '-') continue;
    const auto ext = lower_extension(arg);
    if (!ext || !(*ext == "pptx" || *ext == "ppsx" || *ext == "potx" || *ext == "pptm")) continue;
    struct stat st {};
    if (::stat(arg.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    out.push_back(arg);
  }
  return out;
}

Expected<std::shared_ptr<AppState>, std::string> setup_app_state(const std::filesystem::path& data_dir,
                                                                 std::shared_ptr<AppHandle> app,
                                                                 const std::vector<std::string>& args) {
  // Drafts, keys and inserted media are the user's own: no other local user may read them, also in
  // folders an earlier version made readable.
  if (auto error = create_private_folder(data_dir)) return os_error_text(error);
  make_folder_private(data_dir);
  const auto assets_dir = data_dir / "assets";
  if (auto error = create_private_folder(assets_dir)) return os_error_text(error);
  make_folder_private(assets_dir);

  auto store = open_store(data_dir / "slides.db");
  if (!store) return store.error().message;

  auto state = std::make_shared<AppState>();
  state->db = std::move(store).value();
  state->assets_dir = assets_dir;
  state->mcp_shared = new_mcp_shared(data_dir);
  start_mcp_if_enabled(state->mcp_shared, std::move(app));
  auto remote = build_service_client(make_secret_service_store(kDefaultServiceUrl), data_dir);
  if (!remote) return remote.error().message;
  state->remote = std::move(remote).value();
  if (auto paths = state->startup_paths.lock()) **paths = collect_startup_files(args);
  return state;
}

Result<nlohmann::json> take_startup_files(AppState& state) {
  auto paths = state.startup_paths.lock();
  if (!paths) return std::move(paths).error();
  // Paths go to the page in their text form, so one that is not UTF-8 still opens.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& path : std::exchange(**paths, {})) out.push_back(path_to_text(path));
  return out;
}

namespace {
std::optional<std::filesystem::path> home_dir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return std::filesystem::path(home);
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] != '\0') {
    return std::filesystem::path(pw->pw_dir);
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> resolve_data_dir() {
  constexpr const char* kAppId = "kr.tessaron.slides";
  if (const char* appdata = std::getenv("APPDATA"); appdata != nullptr && appdata[0] != '\0') {
    // Anchored once: later changes of the working folder must not move the store.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(appdata, error);
    return (error ? std::filesystem::path(appdata) : absolute) / kAppId;
  }
  // Relative XDG values are ignored, as the base-directory rules require.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / kAppId;
  }
  if (auto home = home_dir()) return *home / ".config" / kAppId;
  return std::nullopt;
}

}  // namespace tessaron
