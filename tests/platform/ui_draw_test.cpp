// What the UI overlay pass asks the painter to draw, and in which order.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "ui_helpers.h"

using namespace engine;
using ui_test::RecordingPainter;
using ui_test::UITest;

namespace {

// Fills in only what the tests read back: the name, which RecordingPainter copies into
// DrawOp::what, and the size, whose w to h ratio is what preserveAspect works from.
Sprite MakeSprite(const std::string& name, float w, float h) {
    auto d = std::make_shared<SpriteData>();
    d->name = name;
    d->rect = {0, 0, w, h};
    return Sprite(d);
}

class UIDraw : public UITest {
protected:
    // Runs the overlay pass against a fresh painter and returns "kind:what" for each operation, in
    // drawing order. It runs no engine frame, so layout and colours come from the components as
    // they stand at the call, and a test can change a field and call it again.
    std::vector<std::string> Drawn() {
        RecordingPainter p;
        DrawOverlayPasses(e, p);
        ops = p.ops;
        std::vector<std::string> names;
        for (auto& op : p.ops) names.push_back(op.kind + ":" + op.what);
        return names;
    }
    // Operations of the latest Drawn() call, copied out because the painter dies with that call.
    // Each call replaces them, so read them before drawing again.
    std::vector<ui_test::DrawOp> ops;
};

// Top is created first but sorts at 2, so its sprite must come last. Within Bottom, Panel precedes
// its children Icon and Label, and the inactive Hidden leaves no entry. Panel has no sprite, hence
// a "fill" with an empty name.
TEST_F(UIDraw, CanvasesBySortOrderThenObjectsDepthFirst) {
    auto* top = MakeCanvas("Top", 2);
    auto* bottom = MakeCanvas("Bottom", 1);
    MakeImage(top, "A", {0, 0}, {10, 10})->GetComponent<Image>()->sprite = MakeSprite("a", 8, 8);
    auto* panel = MakeImage(bottom, "Panel", {0, 0}, {50, 50});
    MakeImage(panel, "Icon", {0, 0}, {10, 10})->GetComponent<Image>()->sprite = MakeSprite("icon", 8, 8);
    auto* label =
        MakeRect(panel, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
    label->text = "hi";
    MakeImage(bottom, "Hidden", {0, 0}, {5, 5})->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"fill:", "sprite:icon", "text:hi", "sprite:a"}));
}

TEST_F(UIDraw, ImagesFillTheirRectTintedOrKeepTheSpritesProportions) {
    auto* canvas = MakeCanvas("Canvas");
    auto* plain = MakeImage(canvas, "Plain", {0, 0}, {20, 10})->GetComponent<Image>();
    // With no sprite, the image becomes a plain rectangle in this colour, alpha included. Its 20 x
    // 10 units are 80 x 40 pixels around the centre (640, 360), so the corner is at (600, 340).
    plain->color = {1, 0, 0, 0.5f};
    auto* wide = MakeImage(canvas, "Wide", {0, 0}, {20, 20})->GetComponent<Image>();
    wide->sprite = MakeSprite("wide", 32, 16);
    // The box is 80 x 80 pixels from (600, 320). A 32 x 16 sprite keeps the full width and takes
    // half the height, 40, centred in the box, which moves the top edge of the range from 320 to
    // 340.
    wide->preserveAspect = true;
    auto* clear = MakeImage(canvas, "Clear", {0, 0}, {20, 20})->GetComponent<Image>();
    clear->color = Color::Clear();
    Drawn();
    ASSERT_EQ(ops.size(), 2u);  // the transparent image draws nothing
    EXPECT_EQ(ops[0].rect, (Rect{600, 340, 80, 40}));
    EXPECT_EQ(ops[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ops[1].rect, (Rect{600, 340, 80, 40}));  // 80 x 80 box, 2:1 picture
}

TEST_F(UIDraw, TextSizeGrowsWithTheCanvasScale) {
    auto* canvas = MakeCanvas("Canvas");
    // Stretched across the bottom edge: the anchors span the full width, so a width of 0 adds
    // nothing to 1280. The height of 20 units centred at 10 covers 0 to 20, which is 0 to 80
    // pixels.
    auto* rt = MakeRect(canvas, "Label", {0, 0}, {1, 0}, {0, 10}, {0, 20});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = "첫 줄\n둘째 줄";
    t->fontSize = 4;
    t->alignment = TextAnchor::LowerRight;
    t->wrap = false;
    t->color = {0, 1, 0, 1};
    Drawn();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].what, "첫 줄\n둘째 줄");
    EXPECT_EQ(ops[0].rect, (Rect{0, 0, 1280, 80}));
    EXPECT_EQ(ops[0].style.size, 16);
    EXPECT_EQ(ops[0].style.font, "Unifont");
    EXPECT_EQ(ops[0].style.alignment, TextAnchor::LowerRight);
    EXPECT_FALSE(ops[0].style.wrap);
    EXPECT_EQ(ops[0].style.color, (Color{0, 1, 0, 1}));
    // The larger screen raises the canvas scale from 4 to 6, so font size 4 goes from 16 to 24.
    // RecordingPainter still reports 1280 x 720, so the size must follow the display and not the
    // painter.
    e.display().SetScreenSize(1920, 1080);
    Drawn();
    EXPECT_EQ(ops[0].style.size, 24);
}

// A label typing towards its whole sentence: a centred or right-aligned one
// hands the painter the whole sentence and how much of it is typed; a
// left-aligned one, or one whose letters are not the sentence's, draws its text.
TEST_F(UIDraw, ATypingLabelIsLaidOutFromItsWholeSentenceUnlessLeftAligned) {
    struct Case {
        TextAnchor alignment;
        const char* typed;
        const char* whole;
        const char* drawn;
        size_t shown;
    };
    // The value of style.shown when the text handed over is to be drawn in full.
    const size_t all = std::string_view::npos;
    const Case cases[] = {
        {TextAnchor::MiddleCenter, "Wh", "Where?", "Where?", 2},
        {TextAnchor::LowerRight, "Wh", "Where?", "Where?", 2},
        {TextAnchor::UpperCenter, "Where?", "Where?", "Where?", all},
        {TextAnchor::MiddleCenter, "Wo", "Where?", "Wo", all},
        {TextAnchor::MiddleCenter, "Wh", "", "Wh", all},
        {TextAnchor::UpperLeft, "Wh", "Where?", "Wh", all},
        {TextAnchor::MiddleLeft, "Wh", "Where?", "Wh", all},
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* t = MakeRect(canvas, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " of " + c.whole);
        t->alignment = c.alignment;
        t->text = c.typed;
        // One Text is reused for all cases, so all three fields are set anew each time. "Wo" is no
        // beginning of "Where?" and an empty wholeText gives nothing to lay out, so both fall back
        // to the typed text.
        t->wholeText = c.whole;
        Drawn();
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].what, c.drawn);
        EXPECT_EQ(ops[0].style.shown, c.shown);
    }
}

TEST_F(UIDraw, AHeldButtonDrawsWithItsPressedTint) {
    auto* canvas = MakeCanvas("Canvas");
    auto* img = MakeImage(canvas, "Button", {0, 0}, {20, 20})->GetComponent<Image>();
    img->color = {1, 1, 1, 1};
    auto* b = img->gameObject()->AddComponent<Button>();
    b->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // Down also runs a frame, so the press has reached the button before anything is drawn.
    Down({640, 360});
    Drawn();
    EXPECT_EQ(ops[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UIDraw, NothingIsDrawnOnceTheLastCanvasIsGone) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "A", {0, 0}, {10, 10});
    EXPECT_EQ(Drawn().size(), 1u);
    e.Destroy(canvas);
    Frame();
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
