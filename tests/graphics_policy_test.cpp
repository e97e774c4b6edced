// Choosing GL compositing from what the machine has, on fake sysfs and /dev trees.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/graphics_policy.h"
#include "test_support.h"

namespace fs = std::filesystem;
using tessaron::platform::choose_compositing;
using tessaron::platform::Compositing;
using tessaron::platform::GraphicsFacts;

namespace {

struct FakeMachine {
  fs::path root;
  explicit FakeMachine(const fs::path& dir) : root(dir) {
    fs::create_directories(root / "sys/class/drm");
    fs::create_directories(root / "dev/dri");
    fs::create_directories(root / "sys/bus/drivers");
  }
  // A render node driven by `driver`; `openable` decides the node's mode for this user.
  void render_node(const std::string& node, const std::string& driver, bool openable = true) {
    fs::create_directories(root / "sys/bus/drivers" / driver);
    fs::create_directories(root / "sys/devices" / node);
    fs::create_symlink(root / "sys/bus/drivers" / driver, root / "sys/devices" / node / "driver");
    fs::create_directories(root / "sys/class/drm" / node);
    fs::create_directory_symlink(root / "sys/devices" / node, root / "sys/class/drm" / node / "device");
    std::ofstream(root / "dev/dri" / node).put('\0');
    ::chmod((root / "dev/dri" / node).c_str(), openable ? 0600 : 0000);
  }
  GraphicsFacts facts(std::map<std::string, std::string> env = {}, bool x11_without_dri = false) const {
    GraphicsFacts f;
    f.env = [env](const char* name) -> std::optional<std::string> {
      auto it = env.find(name);
      if (it == env.end()) return std::nullopt;
      return it->second;
    };
    f.drm_class_dir = (root / "sys/class/drm").string();
    f.dev_dri_dir = (root / "dev/dri").string();
    f.x11_without_direct_rendering = x11_without_dri;
    return f;
  }
};

}  // namespace

TEST(GraphicsPolicy, ComposesThroughGlOnlyWithARealGpu) {
  tessaron::testing::TempDir tmp;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> nodes;
    Compositing want;
  } cases[] = {
      {"no render node", {}, Compositing::Never},
      {"a GPU driver", {{"renderD128", "i915"}}, Compositing::Default},
      {"only a virtual GEM node", {{"renderD128", "vgem"}}, Compositing::Never},
      {"a virtual node beside a GPU", {{"renderD128", "vkms"}, {"renderD129", "amdgpu"}}, Compositing::Default},
  };
  int n = 0;
  for (const auto& c : cases) {
    FakeMachine machine(tmp.path() / std::to_string(n++));
    for (const auto& [node, driver] : c.nodes) machine.render_node(node, driver);
    EXPECT_EQ(choose_compositing(machine.facts()), c.want) << c.what;
  }
}

TEST(GraphicsPolicy, ARenderNodeThisUserCannotOpenIsNoGpu) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens every node";
  tessaron::testing::TempDir tmp;
  FakeMachine machine(tmp.path());
  machine.render_node("renderD128", "i915", false);
  EXPECT_EQ(choose_compositing(machine.facts()), Compositing::Never);
}

TEST(GraphicsPolicy, SoftwareDisplaysAndTheOverrideDecideFirst) {
  tessaron::testing::TempDir tmp;
  FakeMachine machine(tmp.path());
  machine.render_node("renderD128", "i915");
  EXPECT_EQ(choose_compositing(machine.facts({}, true)), Compositing::Never);
  EXPECT_EQ(choose_compositing(machine.facts({{"LIBGL_ALWAYS_SOFTWARE", "1"}})), Compositing::Never);
  EXPECT_EQ(choose_compositing(machine.facts({{"LIBGL_ALWAYS_SOFTWARE", "0"}})), Compositing::Default);
  EXPECT_EQ(choose_compositing(machine.facts({{"TESSARON_HARDWARE_ACCELERATION", "always"}}, true)), Compositing::Always);
  FakeMachine bare(tmp.path() / "bare");
  EXPECT_EQ(choose_compositing(bare.facts({{"TESSARON_HARDWARE_ACCELERATION", "always"}})), Compositing::Always);
  EXPECT_EQ(choose_compositing(machine.facts({{"TESSARON_HARDWARE_ACCELERATION", "never"}})), Compositing::Never);
  EXPECT_EQ(choose_compositing(machine.facts({{"TESSARON_HARDWARE_ACCELERATION", "sometimes"}})), Compositing::Default);
}
