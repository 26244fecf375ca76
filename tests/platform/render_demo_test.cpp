// The presentation demo scene run by the game binary: headless with a replay
// that moves the volume slider and presses the button, and in a window on
// SDL's offscreen video driver; and the logo standing still in such a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "platform/render_fixture.h"

using render_test::At;
using render_test::Pixel;

namespace {

class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("dr_demo_" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    int Run(const std::string& args, const std::string& env = {}, int scene = 5) {
        std::string cmd = env + " \"" + std::string(DR_GAME_BINARY) + "\" --data-dir \"" +
                          (dir / "data").string() + "\" --log \"" + (dir / "log.txt").string() +
                          "\" --scene " + std::to_string(scene) + " " + args + " > \"" +
                          (dir / "out.txt").string() + "\" 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() {
        std::ifstream in(dir / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The window's closing count: frames presented, and frames that showed
    // what was already on screen and were not drawn again.
    std::pair<int, int> WindowFrames() {
        std::ifstream in(dir / "log.txt");
        std::string line;
        int presented = -1, unchanged = -1;
        while (std::getline(in, line))
            if (auto at = line.find("window: "); at != std::string::npos)
                std::sscanf(line.c_str() + at, "window: %d frames presented, %d unchanged", &presented,
                            &unchanged);
        return {presented, unchanged};
    }
    static bool Light(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 180; }
    // Light pixels in a band of output rows (from the top) and columns.
    static int LightIn(SDL_Surface* s, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Light(At(s, x, y));
        return n;
    }
    static bool SameBand(SDL_Surface* a, SDL_Surface* b, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < a->w; ++x)
                if (!(At(a, x, y) == At(b, x, y))) return false;
        return true;
    }
    std::filesystem::path dir;
};

TEST_F(DemoScene, HeadlessRunShowsTheSceneAndAnswersTheSliderAndTheButton) {
    // The slider spans output x 864..1248, y 40..72 from the bottom; the tap at
    // 90% sets the volume. The button then stops the walk.
    std::ofstream(dir / "replay.txt") << "1.2 touch 0 down 1210 56\n"
                                         "1.3 touch 0 up 1210 56\n"
                                         "2.0 touch 0 down @Canvas/Button\n"
                                         "2.05 touch 0 up @Canvas/Button\n";
    int code = Run("--headless --replay \"" + (dir / "replay.txt").string() + "\" --screenshot 1:" +
                   (dir / "a.png").string() + " --screenshot 2.5:" + (dir / "b.png").string() +
                   " --screenshot 3.5:" + (dir / "c.png").string() + " --seconds 3.6");
    ASSERT_EQ(code, 0) << Output();
    EXPECT_EQ(Output().find("error"), std::string::npos) << Output();
    auto a = render_test::LoadPng(dir / "a.png"), b = render_test::LoadPng(dir / "b.png"),
         c = render_test::LoadPng(dir / "c.png");
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(a->w, 1280);
    ASSERT_EQ(a->h, 720);

    // One sentence per line in the panel at the top left, each in its own script.
    for (int line = 0; line < 5; ++line) {
        int top = 32 + line * 32;
        EXPECT_GT(LightIn(a.get(), 16, 600, top, top + 32), 60) << "line " << line;
    }
    // The route drawn round the walk: its top edge, world y 0.5, is reference row 81.
    Pixel route = At(a.get(), 640, 81 * 4 + 2);
    EXPECT_TRUE(route.r > 150 && route.g > 120 && route.b < 130)
        << route.r << "," << route.g << "," << route.b;

    // Before the tap the track at 80% is unfilled; after it, filled.
    Pixel before = At(a.get(), 1171, 720 - 56), after = At(b.get(), 1171, 720 - 56);
    EXPECT_FALSE(before == after);
    EXPECT_GT(after.r, before.r + 60);

    // The character walked between 1 s and 2.5 s, then stood still after the button.
    EXPECT_FALSE(SameBand(a.get(), b.get(), 400, 530));
    EXPECT_TRUE(SameBand(b.get(), c.get(), 400, 530));
}

TEST_F(DemoScene, RunsInAWindow) {
    // The offscreen driver starts the system's EGL, which keeps a few allocations
    // to the end; sanitizer builds would report them as the game's leaks.
    int code = Run("--seconds 1.2 --screenshot 1:" + (dir / "w.png").string(),
                   "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(code, 0) << Output();
    auto w = render_test::LoadPng(dir / "w.png");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->w, 1280);
    EXPECT_EQ(w->h, 720);
    EXPECT_GT(LightIn(w.get(), 16, 600, 32, 64), 60);
    // The character walks all the time: every frame is drawn and presented
    // (how many frames 1.2 s hold depends on how busy the machine is).
    auto [presented, unchanged] = WindowFrames();
    EXPECT_GT(presented, 10);
    EXPECT_LE(unchanged, 2) << presented << " presented";
}

TEST_F(DemoScene, AWindowAtRestIsNotDrawnAgain) {
    // The logo fades in, then stands still: the window keeps that picture on
    // screen instead of drawing it again sixty times a second.
    int code = Run("--seconds 3 --screenshot 2.9:" + (dir / "logo.png").string(),
                   "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0", 0);
    ASSERT_EQ(code, 0) << Output();
    auto [presented, unchanged] = WindowFrames();
    EXPECT_GE(presented, 2) << "the fade is drawn";
    EXPECT_GT(unchanged, 10) << presented << " presented";
    // A screenshot takes the frame as it stands, drawn afresh.
    auto logo = render_test::LoadPng(dir / "logo.png");
    ASSERT_TRUE(logo);
    EXPECT_GT(LightIn(logo.get(), 0, 1280, 480, 560), 100) << "the line under the logo";
}

}  // namespace
