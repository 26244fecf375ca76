// A small UI drawn through the real SDL backend (headless): the overlay lands
// where the layout says, over the world, with tints and texts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/render_fixture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui_helpers.h"

using namespace engine;
using render_test::At;
using render_test::Pixel;

namespace {

class UIScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        sprites.Solid("knob", 8, 8, {0, 200, 0, 255});
        sprites.Solid("tall", 4, 8, {0, 0, 255, 255});
        BackendOptions o;
        o.headless = true;
        std::string error;
        ASSERT_TRUE(backend->Init(engine, o, &error)) << error;
        auto* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        cam->AddComponent<Camera>()->backgroundColor = {0.2f, 0.2f, 0.4f, 1};
    }
    void TearDown() override { backend->Shutdown(); }

    RectTransform* Rect_(GameObject* parent, const char* name, Vector2 amin, Vector2 amax, Vector2 pos,
                         Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = engine.CreateObject(name, parent)->AddComponent<RectTransform>();
        rt->anchorMin = amin;
        rt->anchorMax = amax;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }

    render_test::SurfacePtr Shot(const std::string& file) {
        return render_test::TakeShot(engine, *backend, sprites.dir(), file, "DR_UI_SHOTS");
    }

    render_test::SpriteFolder sprites;
    Engine engine{render_test::ProjectConfig()};
    std::unique_ptr<Backend> backend = CreateSdlBackend();
};

TEST_F(UIScreenshot, WidgetsDrawWhereTheyAreLaidOut) {
    auto* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // A dark bar along the bottom, 30 units high (120 pixels).
    auto* bar = Rect_(canvas, "Bar", {0, 0}, {1, 0}, {0, 0}, {0, 30}, {0.5f, 0});
    bar->gameObject()->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 1};
    // A stick at the bar's left with its knob (a sprite) right of centre.
    auto* stick = Rect_(bar->gameObject(), "Stick", {0, 0.5f}, {0, 0.5f}, {20, 0}, {24, 24});
    stick->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0.5f};
    auto* knob = Rect_(stick->gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 0}, {8, 8});
    knob->gameObject()->AddComponent<Image>()->sprite = LoadSprite("knob");
    // A held button at the right, pressed tint halves its red.
    auto* button = Rect_(bar->gameObject(), "Action", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {24, 24});
    button->gameObject()->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* b = button->gameObject()->AddComponent<Button>();
    b->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // A tall picture kept in proportion in a square box at the top centre.
    auto* pic = Rect_(canvas, "Picture", {0.5f, 1}, {0.5f, 1}, {0, -30}, {40, 40});
    auto* img = pic->gameObject()->AddComponent<Image>();
    img->sprite = LoadSprite("tall");
    img->preserveAspect = true;
    // A label across the top-left.
    auto* label = Rect_(canvas, "Title", {0, 1}, {0, 1}, {4, -4}, {120, 12}, {0, 1});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->text = "Options 설정";
    t->color = {1, 1, 0, 1};

    engine.input().TouchDown(1, {1200, 60});  // hold the button
    auto shot = Shot("ui_widgets.png");
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) { return At(shot.get(), x, 719 - y); };  // game y up

    const Pixel bg{51, 51, 102, 255};
    EXPECT_TRUE(render_test::Near(at(640, 60), {26, 26, 26, 255}));  // the bar
    EXPECT_EQ(at(640, 130), bg);                                     // above it
    // Stick centre at (80 + 0, 60); half-white over the bar.
    EXPECT_TRUE(render_test::Near(at(60, 60), {140, 140, 140, 255}, 3));
    // The knob: 32 pixels square centred 24 pixels right of the stick's centre.
    EXPECT_EQ(at(104, 60), (Pixel{0, 200, 0, 255}));
    EXPECT_EQ(at(119, 75), (Pixel{0, 200, 0, 255}));
    EXPECT_NE(at(121, 60), (Pixel{0, 200, 0, 255}));
    // The held button is drawn at half red.
    EXPECT_TRUE(render_test::Near(at(1200, 60), {128, 0, 0, 255}, 2));
    // 160-pixel box at x 560..720, y 520..680; the 1:2 picture takes x 600..680.
    EXPECT_EQ(at(640, 600), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(601, 521), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(590, 600), bg);
    EXPECT_EQ(at(690, 600), bg);
    // Yellow glyphs in the label's box (x 16..496, y 656..704).
    int yellow = 0;
    for (int y = 656; y < 704; ++y)
        for (int x = 16; x < 496; ++x) yellow += at(x, y) == Pixel{255, 255, 0, 255};
    EXPECT_GT(yellow, 100);
}

}  // namespace

namespace {

TEST_F(UIScreenshot, APictureFarLargerThanAnyScreenDoesNotBreakTheFrame) {
    // A size straight from a scene file, beyond what a whole pixel count holds:
    // the frame is drawn (the sanitizer build stops at an overflowing conversion).
    auto* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* huge = Rect_(canvas, "Huge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {3e9f, 3e9f});
    huge->gameObject()->AddComponent<Image>()->sprite = LoadSprite("knob");
    auto shot = Shot("ui_huge.png");
    ASSERT_TRUE(shot);
}

}  // namespace
