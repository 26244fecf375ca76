// The room's interface as a player sees it during the first game's tutorial
// (the stick, the action button, the upper bar, the see-through tutorial
// overlay and its text) drawn headless twice from the same frame: once with the
// interface's pixel art blended into the small world target before the
// upscale, once with all of it blended on the full-size screen. The two
// pictures must agree, at the default size and at one that letterboxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "framework/CFramework.h"
#include "platform/render/OverlayList.h"
#include "platform/render_fixture.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using render_test::At;
using render_test::Pixel;

constexpr int kEpisodeScene = 2;

// A painter that only lays out; the passes are recorded through it.
class LayoutOnly final : public engine::Painter {
public:
    engine::Vector2 OutputSize() const override { return {1280, 720}; }
    void FillRect(engine::Rect, engine::Color) override {}
    void DrawSprite(const engine::Sprite&, engine::Rect, engine::Color, bool, bool) override {}
    void DrawText(std::string_view, engine::Rect, const engine::TextStyle&) override {}
    engine::Vector2 MeasureText(std::string_view, const engine::TextStyle&, float) override { return {}; }
    void SetClip(std::optional<engine::Rect>) override {}
};

class InterfacePicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        auto* player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        ASSERT_FALSE(player->tuToClear) << "a first game, with the tutorial";
        ASSERT_TRUE(env.engine->LoadSceneNow(kEpisodeScene));
        // Past the fade and the scripted walk: the tutorial text over its overlay.
        env.Frames(570);
    }

    // The frame as it stands, drawn by a fresh headless backend at w×h.
    render_test::SurfacePtr Draw(bool interfaceInTarget, int w, int h, const std::string& name) {
        auto backend = engine::CreateSdlBackend();
        engine::BackendOptions o;
        o.headless = true;
        o.windowWidth = w;
        o.windowHeight = h;
        o.interfaceInTarget = interfaceInTarget;
        std::string error;
        if (!backend->Init(*env.engine, o, &error)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        backend->Present(*env.engine);
        auto file = env.dir / (name + ".png");
        if (!backend->SaveScreenshot(*env.engine, file, &error)) ADD_FAILURE() << error;
        backend->Shutdown();
        if (const char* keep = std::getenv("DR_UI_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return render_test::LoadPng(file);
    }

    GameTestEnv env;
};

TEST_F(InterfacePicture, SameBlendedInTheTargetAsOnTheScreen) {
    // Some of this frame's interface does go to the target (else the
    // comparison below would compare one path with itself).
    LayoutOnly layout;
    engine::OverlayRecorder recorder(layout);
    env.engine->display().SetScreenSize(1280, 720);
    engine::DrawOverlayPasses(*env.engine, recorder);
    size_t texts = 0;
    for (const auto& c : recorder) texts += c.kind == engine::OverlayCommand::Kind::Text;
    EXPECT_GT(texts, 0u) << "the tutorial's text is on screen";
    EXPECT_GE(engine::ChooseTargetPass(recorder.begin(), recorder.end(), 4, {}), 2u);
    bool overlayInTarget = false;
    for (const auto& c : recorder)
        overlayInTarget |= c.inTarget && c.target == engine::Rect{0, 0, 320, 180} && c.color.a < 1;
    EXPECT_TRUE(overlayInTarget) << "the see-through tutorial overlay";

    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1000, 700}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        auto target = Draw(true, w, h, "interface_target_" + size);
        auto screen = Draw(false, w, h, "interface_screen_" + size);
        ASSERT_TRUE(target && screen);
        ASSERT_EQ(target->w, w);
        ASSERT_EQ(target->h, h);
        // Only what lies on whole target pixels goes to the target, and both
        // paths blend with the same software blitter, so the pixels agree
        // (within Near's 2 for blending's rounding). The one difference allowed
        // is an edge within 1/256 of a target pixel of the grid, which the
        // target snaps and the screen may truncate: a one-pixel line along a
        // side of such an element, 256 pixels at most here (today the two
        // agree exactly). A button moved by one target pixel or drawn in the
        // wrong order differs in a thousand pixels or more.
        int apart = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!render_test::Near(At(target.get(), x, y), At(screen.get(), x, y))) ++apart;
        EXPECT_LE(apart, 256) << size << ": " << apart << " pixels differ";
        // The letterbox bars stay black.
        engine::GameArea area = engine::ComputeGameArea(w, h, 320, 180);
        if (area.y > 0) {
            EXPECT_EQ(At(target.get(), w / 2, area.y - 1), (Pixel{0, 0, 0, 255})) << size;
            EXPECT_EQ(At(target.get(), w / 2, area.y + area.height), (Pixel{0, 0, 0, 255})) << size;
        }
        if (area.x > 0) {
            EXPECT_EQ(At(target.get(), area.x - 1, h / 2), (Pixel{0, 0, 0, 255})) << size;
        }
    }
}

}  // namespace
