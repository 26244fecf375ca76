// Where the game area sits in the output, and how window points become game points.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/Upscale.h"

using namespace engine;

namespace {

// The scale is the largest whole factor that fits both sides, and a fraction only where the output
// is smaller than 320x180. What is left over is split evenly into bars.
TEST(Letterbox, GameAreaForOutputsOfEveryShape) {
    struct Case {
        const char* what;
        int outW, outH;
        GameArea want;
    };
    // 1000x600: 1000 / 320 = 3.1 and 600 / 180 = 3.3, so the factor is 3, the area 960x540, and
    // the bars (1000 - 960) / 2 = 20 and 30. An odd remainder rounds down: (639 - 320) / 2 gives
    // 159. In 160x120 the width decides, 0.5 against 0.67. An empty output gets an empty area but
    // keeps scale 1, not 0.
    const Case cases[] = {
        {"exact fit", 1280, 720, {0, 0, 1280, 720, 4}},
        {"reference size", 320, 180, {0, 0, 320, 180, 1}},
        {"wider: bars left and right", 1600, 720, {160, 0, 1280, 720, 4}},
        {"taller: bars top and bottom", 1280, 1024, {0, 152, 1280, 720, 4}},
        {"between whole factors: the whole one", 1000, 600, {20, 30, 960, 540, 3}},
        {"full HD", 1920, 1080, {0, 0, 1920, 1080, 6}},
        {"laptop 1366x768", 1366, 768, {43, 24, 1280, 720, 4}},
        {"just under twice the reference: still whole", 639, 359, {159, 89, 320, 180, 1}},
        {"smaller than the reference", 160, 120, {0, 15, 160, 90, 0.5f}},
        {"nothing to draw on", 0, 0, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        GameArea a = ComputeGameArea(c.outW, c.outH, 320, 180);
        EXPECT_EQ(a.x, c.want.x) << c.what;
        EXPECT_EQ(a.y, c.want.y) << c.what;
        EXPECT_EQ(a.width, c.want.width) << c.what;
        EXPECT_EQ(a.height, c.want.height) << c.what;
        EXPECT_NEAR(a.scale, c.want.scale, 1e-4f) << c.what;
    }
}

TEST(Letterbox, WindowPointsBecomeGamePointsFromTheBottomLeft) {
    struct Case {
        const char* what;
        int outW, outH;
        Vector2 window;  // output pixels, origin top-left
        bool inside;
        Vector2 game;
    };
    // Game y counts up from the area's bottom edge. In 1280x1024 that edge is at 152 + 720 = 872,
    // so window y 100 becomes 772. Game points are still output pixels, only moved and turned
    // over: in an exact fit the centre (640, 360) maps to itself.
    const Case cases[] = {
        {"exact fit, top-left", 1280, 720, {0, 0}, true, {0, 720}},
        {"exact fit, bottom-left", 1280, 720, {0, 719}, true, {0, 1}},
        {"exact fit, centre", 1280, 720, {640, 360}, true, {640, 360}},
        {"wider, left bar", 1600, 720, {100, 300}, false, {-60, 420}},
        {"wider, area edge", 1600, 720, {160, 720 - 1}, true, {0, 1}},
        {"taller, top bar", 1280, 1024, {640, 100}, false, {640, 772}},
        {"taller, inside", 1280, 1024, {640, 512}, true, {640, 360}},
        {"just under twice, inside", 639, 359, {319, 179.5f}, true, {160, 89.5f}},
    };
    for (const Case& c : cases) {
        GameArea a = ComputeGameArea(c.outW, c.outH, 320, 180);
        EXPECT_EQ(a.Contains(c.window), c.inside) << c.what;
        // Checked for points in the bars too: ToGame does not clamp, so they come out below 0 or
        // past the area's size. Contains is what tells them apart.
        Vector2 g = a.ToGame(c.window);
        EXPECT_FLOAT_EQ(g.x, c.game.x) << c.what;
        EXPECT_FLOAT_EQ(g.y, c.game.y) << c.what;
    }
}

TEST(Letterbox, GameRectanglesMapBackToOutputPixels) {
    GameArea a = ComputeGameArea(1600, 900, 320, 180);  // factor 5, exact
    // A rectangle's y is its bottom edge in the game and its top edge in the output, so its height
    // counts as well: 900 - (0 + 50) = 850.
    Rect r = a.ToOutput({0, 0, 100, 50});
    EXPECT_EQ(r, (Rect{0, 850, 100, 50}));
    GameArea bars = ComputeGameArea(1280, 1024, 320, 180);
    // The area ends at output row 152 + 720 = 872, and 872 - (710 + 10) = 152, the first row below
    // the top bar.
    EXPECT_EQ(bars.ToOutput({10, 710, 20, 10}), (Rect{10, 152, 20, 10}));
}

TEST(Upscale, EveryOutputPixelTakesTheNearestWorldPixelAndBarsAreBlack) {
    struct Case {
        const char* what;
        int outW, outH;
        // Output pixel -> the world pixel (x, y) it must show, or -1 for a bar.
        std::vector<std::array<int, 4>> probes;
        std::optional<GameArea> area;  // unset: the game area of the output
    };
    // The world: 4×2 pixels, value 10·y + x + 1.
    std::vector<std::uint32_t> world{1, 2, 3, 4, 11, 12, 13, 14};
    // A probe takes off the bar, divides by the scale and rounds down. With bars, x 9 gives (9 -
    // 2) / 2 = 3. At 1.5, x 2 gives 1.33, so world column 1. At 0.5, x 1 gives column 2, and
    // columns 1 and 3 are never shown.
    const Case cases[] = {
        {"whole factor 2",
         8,
         4,
         {{{0, 0, 0, 0}}, {{1, 1, 0, 0}}, {{2, 0, 1, 0}}, {{7, 3, 3, 1}}, {{5, 2, 2, 1}}},
         std::nullopt},
        {"bars left and right",
         12,
         4,
         {{{0, 0, -1, -1}}, {{1, 3, -1, -1}}, {{2, 0, 0, 0}}, {{9, 3, 3, 1}}, {{10, 0, -1, -1}}},
         std::nullopt},
        {"fractional 1.5 (an area given by hand)",
         6,
         3,
         {{{0, 0, 0, 0}}, {{1, 0, 0, 0}}, {{2, 0, 1, 0}}, {{5, 2, 3, 1}}, {{3, 1, 2, 0}}},
         GameArea{0, 0, 6, 3, 1.5f}},
        {"smaller than the world", 2, 1, {{{0, 0, 0, 0}}, {{1, 0, 2, 0}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Filled with a value that is neither a world pixel nor a bar, so a probed pixel that was
        // never written fails.
        std::vector<std::uint32_t> out(static_cast<size_t>(c.outW * c.outH), 0x12345678u);
        GameArea area = c.area ? *c.area : ComputeGameArea(c.outW, c.outH, 4, 2);
        // The last number of each view is the row length in bytes: 4 pixels of 4 bytes make 16.
        UpscaleInto({world.data(), 4, 2, 16}, {out.data(), c.outW, c.outH, c.outW * 4}, area);
        for (auto& [x, y, wx, wy] : c.probes) {
            std::uint32_t want = wx < 0 ? 0xFF000000u : world[static_cast<size_t>(wy * 4 + wx)];
            EXPECT_EQ(out[static_cast<size_t>(y * c.outW + x)], want) << c.what << " at " << x << "," << y;
        }
    }
}

// The window keeps its picture: a frame scales up and names only the rows
// whose world row changed, or that the interface drew over at output
// resolution in this frame or the one before.
TEST(ChangedRows, OnlyChangedAndDrawnOverRowsAreRedrawnAndSent) {
    // The world: 4x3 pixels at factor 2 into 8x8, one bar row above and below.
    std::vector<std::uint32_t> world(12, 0xFF101010u);
    // Kept through all the steps: a row that is not redrawn must still hold what an earlier step
    // put there.
    std::vector<std::uint32_t> out(64, 0x12345678u);
    // World row r covers output rows 1 + 2r and 2 + 2r, which leaves rows 0 and 7 as bars.
    const GameArea area{0, 1, 8, 6, 2};
    const PixelView src{world.data(), 4, 3, 16}, dst{out.data(), 8, 8, 32};
    // Remembers the frame before, so the steps depend on their order: the mark over row 6 takes
    // two of them to go.
    ChangedRows rows;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool full;
        std::vector<RowSpan> sent;
    };
    // A span is a first row and a count. world[5] is in world row 1, so rows 3 and 4 are sent as
    // {3, 2}. Cover takes its end as exclusive, so (6, 7) is row 6 alone. world[0] and world[11]
    // are in rows 0 and 2; the unchanged row between them keeps their spans apart.
    const std::vector<Step> steps = {
        {"the first frame is whole", [] {}, true, {{0, 8}}},
        {"nothing changed", [] {}, false, {}},
        {"world row 1 changed", [&] { world[5] = 0xFFFF0000u; }, false, {{3, 2}}},
        {"the interface over output row 6", [&] { rows.Cover(6, 7); }, false, {{6, 1}}},
        {"the mark it left goes the frame after", [] {}, false, {{6, 1}}},
        {"then all is still", [] {}, false, {}},
        {"rows 0 and 2 changed", [&] { world[0] = world[11] = 0xFF00FF00u; }, false, {{1, 2}, {5, 2}}},
        {"a new size redraws it all", [] {}, true, {{0, 8}}},
    };
    for (const Step& step : steps) {
        // Runs before Draw, because Cover has to be known to the frame it belongs to.
        step.change();
        EXPECT_EQ(rows.Draw(src, dst, area, step.full), step.sent) << step.what;
        // Whatever was sent, the picture is the world scaled up with black bars.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Output (3, 4) gives row (4 - 1) / 2 = 1 and column 3 / 2 = 1, which is world[5],
                // the pixel the third step changes.
                std::uint32_t want =
                    y == 0 || y == 7 ? 0xFF000000u : world[static_cast<size_t>((y - 1) / 2 * 4 + x / 2)];
                ASSERT_EQ(out[static_cast<size_t>(y * 8 + x)], want) << step.what << " at " << x << "," << y;
            }
    }
}

TEST(SdlKeys, MapTheKeysTheGameUses) {
    struct Case {
        SDL_Keycode sdl;
        std::optional<Key> key;
    };
    // Several SDL keys may share one engine key, such as Escape and Android's back key. SDL
    // numbers the keypad 1 to 9 and then 0, so KP_0 does not come before KP_1 and is checked apart
    // from KP_7. Keys without a use give nullopt.
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_UP, Key::Up},
        {SDLK_LEFT, Key::Left},
        {SDLK_w, Key::W},
        {SDLK_a, Key::A},
        {SDLK_s, Key::S},
        {SDLK_d, Key::D},
        {SDLK_p, Key::P},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},
        {SDLK_KP_0, Key::Alpha0},
        {SDLK_KP_7, Key::Alpha7},
        {SDLK_F11, Key::F11},
        {SDLK_F1, std::nullopt},
        {SDLK_LSHIFT, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

}  // namespace
