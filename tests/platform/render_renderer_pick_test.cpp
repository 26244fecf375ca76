// How a window chooses its way to the screen: software OpenGL is told apart by
// its name, a machine without a graphics device by its device folder, and the
// display settings file can ask for either way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/app/DisplaySettings.h"
#include "platform/sdl/RendererPick.h"

using namespace engine;

namespace {

TEST(RendererPick, SoftwareOpenGlIsKnownByItsName) {
    struct Case {
        const char* name;
        bool software;
    };
    // The fourth false name contains "LLVM" although it is a hardware driver, so that word alone
    // must not count as software; the first true name has to be caught by more than it. An empty
    // name counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareOpenGl(c.name), c.software) << c.name;
}

class DeviceFolder : public ::testing::Test {
protected:
    // The process id and the test name both go into the folder name, so tests running side by side
    // do not share a tree. Anything left under the same name is deleted first, because the first
    // check depends on an empty folder.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("darkrooms_dev_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // An ofstream does not create folders, so the parents are made first. The result is an empty
    // ordinary file, which means HasGraphicsDevice is exercised on paths, not on real device
    // nodes.
    void Touch(const std::filesystem::path& rel) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << "";
    }
    std::filesystem::path dir;
};

#if defined(__linux__)
TEST_F(DeviceFolder, AGraphicsDeviceIsARenderNodeACardOrAnNvidiaDevice) {
    EXPECT_FALSE(HasGraphicsDevice(dir)) << "no dri folder at all";
    Touch("dri/by-path/pci-0000:00:02.0-render");
    EXPECT_FALSE(HasGraphicsDevice(dir)) << "only the by-path links' folder";
    Touch("dri/renderD128");
    EXPECT_TRUE(HasGraphicsDevice(dir));
    // Each kind of device is removed before the next is added, so that every true answer rests on
    // one name alone.
    std::filesystem::remove(dir / "dri/renderD128");
    Touch("dri/card0");
    EXPECT_TRUE(HasGraphicsDevice(dir));
    std::filesystem::remove_all(dir / "dri");
    Touch("nvidia0");
    EXPECT_TRUE(HasGraphicsDevice(dir));
}
#endif

TEST_F(DeviceFolder, DisplaySettingsFileChoosesTheRendererOrExplainsWhyNot) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        RendererChoice renderer;
        bool vsync;
        const char* warning;  // part of the warning, or nullptr for none
    };
    // Settings are taken all or nothing: the "vulkan" case also says "vsync": false, yet vsync is
    // expected to stay at its default of true. A missing file is normal and gives no warning.
    const Case cases[] = {
        {"no file", nullptr, RendererChoice::Auto, true, nullptr},
        {"software", R"({"renderer": "software"})", RendererChoice::Software, true, nullptr},
        {"accelerated, no vsync", R"({"renderer": "accelerated", "vsync": false})",
         RendererChoice::Accelerated, false, nullptr},
        {"unknown renderer", R"({"renderer": "vulkan", "vsync": false})", RendererChoice::Auto, true,
         "\"renderer\" is \"vulkan\", not software, accelerated or auto"},
        {"wrong type", R"({"vsync": "yes"})", RendererChoice::Auto, true, "display.json"},
        {"not JSON", "renderer = software", RendererChoice::Auto, true, "display.json"},
        {"not an object", "[1, 2]", RendererChoice::Auto, true, "one object"},
    };
    std::vector<std::string> log;
    Log::SetQuiet(true);
    Log::SetSink([&](std::string_view l) { log.emplace_back(l); });
    for (const Case& c : cases) {
        // Both the collected lines and the settings folder are cleared for each case, so the "no
        // file" state is real and no case sees an earlier one's warning.
        log.clear();
        std::filesystem::remove_all(dir / "settings");
        if (c.text) {
            std::filesystem::create_directories(dir / "settings");
            std::ofstream(dir / "settings" / "display.json") << c.text;
        }
        app::DisplaySettings s = app::ReadDisplaySettings(dir);
        EXPECT_EQ(s.renderer, c.renderer) << c.what;
        EXPECT_EQ(s.vsync, c.vsync) << c.what;
        if (!c.warning) {
            EXPECT_TRUE(log.empty()) << c.what << ": " << (log.empty() ? "" : log[0]);
        } else {
            // This is an ASSERT because the next two lines index log[0]. It also holds the reader
            // to a single warning per bad file.
            ASSERT_EQ(log.size(), 1u) << c.what;
            EXPECT_NE(log[0].find(c.warning), std::string::npos) << c.what << ": " << log[0];
            // The warning must name the file in every failing case, including those whose expected
            // part quotes only the bad value.
            EXPECT_NE(log[0].find("display.json"), std::string::npos) << c.what << ": " << log[0];
        }
    }
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
}

}  // namespace
