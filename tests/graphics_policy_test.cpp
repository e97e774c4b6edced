// Choosing GL compositing from what the machine has; finding a GPU render node in fake sysfs and /dev trees.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics_policy.h"
#include "platform/graphics_probe.h"
#include "test_support.h"

namespace fs = std::filesystem;
using tessaron::platform::choose_compositing;
using tessaron::platform::Compositing;
using tessaron::platform::GraphicsFacts;
using tessaron::platform::has_gpu_render_node;

// The rows fix the precedence. A recognised forced word, in either case, beats every other fact;
// an unknown one is ignored and the facts decide. Default then needs a GPU render node, a display
// that is not reported as lacking direct rendering, and no request for software GL.
TEST(GraphicsPolicy, ComposesThroughGlOnlyWhereGlRunsOnAGpu) {
  constexpr auto unset = std::nullopt;
  struct Case {
    const char* what;
    std::optional<std::string> forced, software_gl;
    bool display_without_direct_rendering, gpu_render_node;
    Compositing want;
  } cases[] = {
      {"a GPU", unset, unset, false, true, Compositing::Default},
      {"no GPU render node", unset, unset, false, false, Compositing::Never},
      {"a display without direct rendering", unset, unset, true, true, Compositing::Never},
      {"software GL asked for", unset, "1", false, true, Compositing::Never},
      {"software GL asked for in words", unset, "Yes", false, true, Compositing::Never},
      {"software GL turned off", unset, "0", false, true, Compositing::Default},
      {"software GL set to an unknown word", unset, "maybe", false, true, Compositing::Default},
      {"forced on without a GPU", "always", unset, true, false, Compositing::Always},
      {"forced off with a GPU", "NEVER", unset, false, true, Compositing::Never},
      {"an unknown forced word with a GPU", "sometimes", unset, false, true, Compositing::Default},
      {"an empty forced word without a GPU", "", unset, false, false, Compositing::Never},
  };
  for (const auto& c : cases) {
    GraphicsFacts facts;
    facts.forced = c.forced;
    facts.software_gl = c.software_gl;
    facts.display_without_direct_rendering = c.display_without_direct_rendering;
    facts.gpu_render_node = c.gpu_render_node;
    EXPECT_EQ(choose_compositing(facts), c.want) << c.what;
  }
}

namespace {

// Builds a small sysfs and /dev tree under `root`. The links store their targets as written, so
// `root` must be an absolute path for them to resolve.
struct FakeMachine {
  fs::path root;
  explicit FakeMachine(const fs::path& dir) : root(dir) {
    // Both folders exist even with no nodes, so the "nothing" row tests empty folders and not
    // missing ones.
    fs::create_directories(drm());
    fs::create_directories(dri());
  }
  fs::path drm() const { return root / "sys/class/drm"; }
  fs::path dri() const { return root / "dev/dri"; }
  // A node in the DRM class folder whose device is bound to `driver`, and its device file.
  void node(const std::string& name, const std::string& driver, mode_t mode = 0600) {
    const fs::path device = root / "sys/devices" / name;
    fs::create_directories(root / "sys/bus/drivers" / driver);
    fs::create_directories(device);
    // The last part of this link's target is the driver's name. Creating a link that already
    // exists throws, so a node name can be used once per machine.
    fs::create_symlink(root / "sys/bus/drivers" / driver, device / "driver");
    fs::create_directories(drm() / name);
    fs::create_directory_symlink(device, drm() / name / "device");
    // A plain file stands in for the device. The temporary stream closes at the end of this
    // statement, so the mode is set afterwards and even 0000 cannot hinder the write.
    std::ofstream(dri() / name).put('\0');
    ::chmod((dri() / name).c_str(), mode);
  }
};

}  // namespace

// A node needs both the right kind and a real driver: card0 fails although amdgpu drives it, and
// renderD128 fails under vgem. In the last row the virtual node must not end the search before
// renderD129 is seen.
TEST(GraphicsProbe, FindsARenderNodeDrivenByAGpu) {
  tessaron::testing::TempDir tmp;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> nodes;
    bool want;
  } cases[] = {
      {"nothing", {}, false},
      {"a GPU render node", {{"renderD128", "i915"}}, true},
      {"a GPU that only drives a display", {{"card0", "amdgpu"}}, false},
      {"only a virtual GEM node", {{"renderD128", "vgem"}}, false},
      {"a virtual node beside a GPU", {{"renderD128", "vkms"}, {"renderD129", "amdgpu"}}, true},
  };
  // Numbers a separate root for each row, since renderD128 appears in several and nodes left from
  // one row would change the next.
  int n = 0;
  for (const auto& c : cases) {
    FakeMachine machine(tmp.path() / std::to_string(n++));
    for (const auto& [node, driver] : c.nodes) machine.node(node, driver);
    EXPECT_EQ(has_gpu_render_node(machine.drm(), machine.dri()), c.want) << c.what;
  }
  EXPECT_FALSE(has_gpu_render_node(tmp.path() / "missing", tmp.path() / "missing")) << "no DRM class folder";
}

TEST(GraphicsProbe, ARenderNodeThisUserCannotOpenIsNoGpu) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens every node";
  tessaron::testing::TempDir tmp;
  FakeMachine machine(tmp.path());
  // Name and driver are those of the row that finds a GPU above, so only the permission bits can
  // make the answer false.
  machine.node("renderD128", "i915", 0000);
  EXPECT_FALSE(has_gpu_render_node(machine.drm(), machine.dri()));
}
