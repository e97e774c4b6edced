/*
 * Carries out the updater's check, download and install commands on a shared UpdaterState. A check
 * fetches the manifest and caches it; download and install start from that cached manifest, or
 * fetch one, and go on only if it is newer than the running version. The atomic flags turn away a
 * second call of the same command, while folder_mutex makes a download and an install wait for
 * each other. manifest_mutex and downloaded_mutex each guard one field briefly, and
 * downloaded_mutex is taken inside folder_mutex, never the other way round.
 */
#include "updater/update_commands.h"

#include <unistd.h>

#include "lib/detached_process.h"
#include "updater/download_update.h"
#include "updater/update_fetch.h"
#include "updater/update_address.h"
#include "updater/updates_folder.h"
#include "updater/verified_installer.h"

namespace tessaron {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Clears a busy flag on every way out.
class BusyFlag {
 public:
  // exchange returns the old value, so only the call that found false owns the flag. A refused
  // call must not clear it in the destructor, or a third could start while the first still runs.
  explicit BusyFlag(std::atomic<bool>& flag) : flag_(flag), taken_(!flag.exchange(true)) {}
  ~BusyFlag() {
    if (taken_) flag_.store(false);
  }
  bool taken() const { return taken_; }

 private:
  std::atomic<bool>& flag_;
  bool taken_;
};

Result<fs::path> folder_of(const UpdaterSettings& settings) {
  if (settings.folder) return *settings.folder;
  return updates_folder();
}

// One download into the updates folder at a time; the progress goes to the editor.
Result<fs::path> download_with_progress(UpdaterState& state, AppHandle& app, const Manifest& release) {
  auto folder = folder_of(state.settings);
  if (!folder) return std::move(folder).error();
  DownloadOptions options;
  options.folder = std::move(folder).value();
  options.stall_timeout = state.settings.stall_timeout;
  // Capturing app by reference works because download_update calls this only while it runs, before
  // this function returns.
  options.progress = [&app](std::uint64_t received, std::uint64_t total) {
    app.emit("update-progress", json{{"received", received}, {"total", total}});
  };
  return download_update(release, options);
}

CommandError invalid_manifest() { return command_error("UPDATE_CHECK_FAILED", "error decoding response body", 502); }

}  // namespace

// Every failure carries UPDATE_CHECK_FAILED with 502; only the message tells an HTTP status from a
// transport error or a body that is not a manifest.
Result<Manifest> fetch_manifest(const UpdaterSettings& settings) {
  auto response = http_get_text(manifest_url(), settings.manifest_timeout, kManifestMaxBytes);
  if (!response) {
    auto& failure = response.error();
    if (failure.kind == HttpFailure::Kind::Status) {
      return command_error_with_message("UPDATE_CHECK_FAILED", "manifest HTTP " + status_with_reason(failure.status), 502);
    }
    if (failure.kind == HttpFailure::Kind::TooLarge) return invalid_manifest();
    return command_error_with_message("UPDATE_CHECK_FAILED", std::move(failure.message), 502);
  }
  auto manifest = parse_manifest(response.value().body);
  if (!manifest) return invalid_manifest();
  return std::move(*manifest);
}

Result<json> update_check(UpdaterState& state) {
  auto fetched = fetch_manifest(state.settings);
  if (!fetched) return std::move(fetched).error();
  Manifest manifest = std::move(fetched).value();
  const std::string& current = state.settings.running_version;
  const bool ready = ready_installer(state, manifest.version).has_value();
  const bool available = is_newer_version(manifest.version, current);
  json info = json::object();
  info["current"] = current;
  info["latest"] = manifest.version;
  info["available"] = available;
  info["automatic"] = true;
  info["ready"] = ready;
  {
    std::lock_guard lock(state.manifest_mutex);
    // Moved last, since the lines above still read manifest.version.
    state.manifest = std::move(manifest);
  }
  return info;
}

// Tests just the remembered version and that a regular file is there; the content is not hashed
// again, and update_install leaves that check to VerifiedInstaller::open. It takes
// downloaded_mutex itself, so callers here do not hold it.
std::optional<fs::path> ready_installer(UpdaterState& state, const std::string& version) {
  std::lock_guard lock(state.downloaded_mutex);
  if (!state.downloaded || state.downloaded->version != version) return std::nullopt;
  std::error_code error;
  if (!fs::is_regular_file(state.downloaded->path, error) || error) return std::nullopt;
  return state.downloaded->path;
}

Result<Manifest> latest_release(UpdaterState& state) {
  std::optional<Manifest> cached;
  {
    // Copies under the lock so that a fetch does not run while holding it.
    std::lock_guard lock(state.manifest_mutex);
    cached = state.manifest;
  }
  if (!cached) {
    // A manifest fetched here serves this call and is not put in the cache.
    auto fetched = fetch_manifest(state.settings);
    if (!fetched) return std::move(fetched).error();
    cached = std::move(fetched).value();
  }
  if (!is_newer_version(cached->version, state.settings.running_version)) {
    return command_error("UPDATE_NOT_AVAILABLE", "Already on the latest version", 409);
  }
  return std::move(*cached);
}

Result<json> update_download(UpdaterState& state, AppHandle& app) {
  BusyFlag busy(state.downloading);
  if (!busy.taken()) return command_error("UPDATE_IN_PROGRESS", "An update is already downloading", 409);
  auto release = latest_release(state);
  if (!release) return std::move(release).error();
  // Taken after the manifest step, so a slow fetch does not block an install that needs the
  // folder.
  std::lock_guard folder_lock(state.folder_mutex);
  if (ready_installer(state, release->version)) return json(nullptr);
  auto path = download_with_progress(state, app, *release);
  if (!path) return std::move(path).error();
  std::lock_guard lock(state.downloaded_mutex);
  state.downloaded = DownloadedUpdate{release->version, std::move(path).value()};
  return json(nullptr);
}

Result<json> update_install(UpdaterState& state, AppHandle& app) {
  BusyFlag busy(state.installing);
  if (!busy.taken()) return command_error("UPDATE_IN_PROGRESS", "An update is already being installed", 409);
  auto release = latest_release(state);
  if (!release) return std::move(release).error();

  // Waits for a download that runs; a remembered file that changed since is fetched again.
  std::unique_lock folder_lock(state.folder_mutex);
  std::optional<VerifiedInstaller> installer;
  if (const auto ready = ready_installer(state, release->version)) {
    // If the check fails, installer stays empty and the block below downloads again.
    if (auto verified = VerifiedInstaller::open(*ready, *release)) installer.emplace(std::move(verified).value());
  }
  if (!installer) {
    auto path = download_with_progress(state, app, *release);
    if (!path) return std::move(path).error();
    // download_update hands back just a path, so the new file too goes through open, which yields
    // the object that is started.
    auto verified = VerifiedInstaller::open(path.value(), *release);
    if (!verified) return std::move(verified).error();
    installer.emplace(std::move(verified).value());
  }
  const auto exe = own_executable_path();
  if (!exe) return command_error("UPDATE_INSTALL_FAILED", "the program's own path is unknown", 500);
  auto environment = environment_without({"TESSARON_SLIDES_EXE", "TESSARON_SLIDES_PID"});
  // The started installer gets this program's path and process id through these two variables.
  environment.push_back("TESSARON_SLIDES_EXE=" + *exe);
  environment.push_back("TESSARON_SLIDES_PID=" + std::to_string(::getpid()));
  // What runs is the copy that was checked, not whatever the path holds by now.
  auto started = installer->start({"/S", "/UPDATE", "/R"}, environment);
  if (!started) return command_error_with_message("UPDATE_INSTALL_FAILED", std::move(started.error()), 500);
  // Released before asking the app to exit, so the lock is not held across that call.
  folder_lock.unlock();
  app.exit(0);
  return json(nullptr);
}

}  // namespace tessaron
