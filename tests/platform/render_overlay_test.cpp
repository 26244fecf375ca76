// The interface's pixel art blended into the world target before the upscale:
// which pictures and fills lie on the target's pixel grid, and which of them
// may go there without changing what is drawn over what.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/OverlayList.h"
#include "platform/render_fixture.h"

using namespace engine;

namespace {

// One question to TargetRectOnGrid: rect is in screen pixels and scale is the number of screen
// pixels to a target pixel. No target means the command has to stay on the screen.
struct GridCase {
    const char* name;
    Rect rect;
    float scale;
    Vector2 picture;  // {0, 0}: a fill
    std::optional<Rect> target;
};

TEST(OverlayGrid, OnlyWholeTargetPixelsAtWholeFactors) {
    // Dividing by the scale must give whole numbers, and a picture must also grow by a whole
    // factor on each side. 40 / 4 = 10 fits but 42 / 4 = 10.5 does not; 96 / 4 = 24 is whole, yet
    // 1.5 times 16. At scale 1.5 the rect 60x30 divides evenly into 40x20, so it is the scale
    // itself that is refused.
    const GridCase cases[] = {
        {"picture at its own size", {40, 80, 64, 64}, 4, {16, 16}, Rect{10, 20, 16, 16}},
        {"picture twice its size", {40, 80, 128, 64}, 4, {32, 16}, Rect{10, 20, 32, 16}},
        {"off by half a target pixel", {42, 80, 64, 64}, 4, {16, 16}, std::nullopt},
        {"size off by a fraction", {40, 80, 65, 64}, 4, {16, 16}, std::nullopt},
        {"scaled by 1.5", {40, 80, 96, 96}, 4, {16, 16}, std::nullopt},
        {"shrunk to half", {40, 80, 32, 32}, 4, {16, 16}, std::nullopt},
        {"a factor of its own on each side", {0, 0, 128, 64}, 4, {16, 16}, Rect{0, 0, 32, 16}},
        {"a fill on the grid", {0, 0, 1280, 720}, 4, {0, 0}, Rect{0, 0, 320, 180}},
        {"a fill at scale 3", {3, 6, 9, 3}, 3, {0, 0}, Rect{1, 2, 3, 1}},
        {"a fill off the grid", {0, 0, 1281, 720}, 4, {0, 0}, std::nullopt},
        {"a fill thinner than a target pixel", {0, 0, 2, 720}, 4, {0, 0}, std::nullopt},
        {"layout rounding within the slack", {40.0001f, 80, 64, 63.9999f}, 4, {16, 16}, Rect{10, 20, 16, 16}},
        {"a screen smaller than the target", {0, 0, 64, 36}, 0.2f, {0, 0}, std::nullopt},
        {"a fractional screen scale", {0, 0, 60, 30}, 1.5f, {0, 0}, std::nullopt},
        {"scale 1: every whole pixel", {7, 9, 16, 16}, 1, {16, 16}, Rect{7, 9, 16, 16}},
        {"not a number", {NAN, 0, 64, 64}, 4, {16, 16}, std::nullopt},
        {"far outside", {4e8f, 0, 64, 64}, 4, {16, 16}, std::nullopt},
        {"empty", {40, 80, 0, 64}, 4, {0, 0}, std::nullopt},
    };
    for (const GridCase& c : cases) {
        std::optional<Rect> got = TargetRectOnGrid(c.rect, c.scale, c.picture);
        // Has to stop the test on a mismatch, since both optionals are read below.
        ASSERT_EQ(got.has_value(), c.target.has_value()) << c.name;
        if (got) {
            // Compared exactly: a rect accepted within the slack comes back rounded to whole
            // pixels, 10 and not 10.000025.
            EXPECT_EQ(*got, *c.target) << c.name;
        }
    }
}

// A painter that only measures: the recorder asks it for sizes.
class MeasureOnly final : public Painter {
public:
    Vector2 OutputSize() const override { return {1280, 720}; }
    void FillRect(Rect, Color) override {}
    void DrawSprite(const Sprite&, Rect, Color, bool, bool) override {}
    void DrawText(std::string_view, Rect, const TextStyle&) override {}
    // One fixed size for any text, so the tests need no font.
    Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {8, 16}; }
    void SetClip(std::optional<Rect>) override {}
};

// A painter that writes down what it is asked to draw, in order.
class Log final : public Painter {
public:
    std::vector<std::string> calls;
    Vector2 OutputSize() const override { return {320, 180}; }
    // Colours and flips are left out of the log; the tests compare only the order, the text and
    // the rects.
    void FillRect(Rect r, Color) override { calls.push_back("fill " + Text(r)); }
    void DrawSprite(const Sprite&, Rect r, Color, bool, bool) override {
        calls.push_back("sprite " + Text(r));
    }
    void DrawText(std::string_view t, Rect r, const TextStyle&) override {
        calls.push_back("text " + std::string(t) + " " + Text(r));
    }
    Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
    void SetClip(std::optional<Rect> c) override { calls.push_back(c ? "clip " + Text(*c) : "unclip"); }
    static std::string Text(Rect r) {
        char b[64];
        // %g prints whole floats without a decimal point, so 160.0f appears as "160" in the
        // expected strings.
        std::snprintf(b, sizeof b, "%g,%g %gx%g", r.x, r.y, r.width, r.height);
        return b;
    }
};

class OverlayOrder : public ::testing::Test {
public:
    void SetUp() override {
        // The picture must exist before LoadSprite asks for it. At 16x16, a 64x64 rect on a screen
        // of scale 4 shows it at its own size.
        sprites.Solid("icon", 16, 16, {200, 0, 0, 255});
        icon = LoadSprite("icon");
        ASSERT_TRUE(icon);
    }
    // Which commands went to the target, as a string of T (target) and - (screen).
    std::string Choose(float scale = 4) {
        // The answer is written into each command's inTarget. The callback says which rect a
        // command really covers, and here it widens that rect to the right by textReach.
        ChooseTargetPass(recorder.begin(), recorder.end(), scale, [this](const OverlayCommand& c) {
            return textReach ? Rect{c.rect.x, c.rect.y, c.rect.width + textReach, c.rect.height} : c.rect;
        });
        std::string s;
        for (const OverlayCommand& c : recorder) s += c.inTarget ? 'T' : '-';
        return s;
    }

    render_test::SpriteFolder sprites;
    Sprite icon;
    MeasureOnly measure;
    // Declared after measure because it is built from it, and members are initialised in the order
    // they are declared.
    OverlayRecorder recorder{measure};
    float textReach = 0;  // how far text lines reach right of their rect
    const Color glass{0, 0, 0, 0.85f};
};

TEST_F(OverlayOrder, OnlyWhatNothingOnTheScreenPassDrewUnder) {
    TextStyle style;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; the fixture comes in as an
        // argument and its members have to be public.
        void (*draw)(OverlayOrder&, TextStyle&);
        const char* expected;
    };
    // The target is scaled up first and the screen pass is drawn on top. A command that lies over
    // something in the screen pass must therefore stay there too, or it would end up underneath.
    const Case cases[] = {
        {"pictures and fills on the grid all go",
         [](OverlayOrder& t, TextStyle&) {
             t.recorder.FillRect({0, 0, 1280, 720}, t.glass);
             t.recorder.DrawSprite(t.icon, {64, 64, 64, 64}, Color::White());
             t.recorder.DrawSprite(t.icon, {64, 64, 128, 128}, Color::White());
         },
         "TTT"},
        {"a picture over text stays on the screen; beside it, it goes",
         [](OverlayOrder& t, TextStyle& s) {
             // The text covers x 100 to 300: the picture at 120 lies over it, the one at 400 does
             // not.
             t.recorder.DrawText("label", {100, 100, 200, 40}, s);
             t.recorder.DrawSprite(t.icon, {120, 100, 64, 64}, Color::White());
             t.recorder.DrawSprite(t.icon, {400, 100, 64, 64}, Color::White());
         },
         "--T"},
        {"a fill over an off-grid picture stays, and so does what lies over that fill",
         [](OverlayOrder& t, TextStyle&) {
             // 66 / 4 = 16.5 is off the grid, so this one stays. The fill over it then stays as
             // well, and that fill holds back the last picture too, though it is nowhere near the
             // first.
             t.recorder.DrawSprite(t.icon, {66, 66, 64, 64}, Color::White());
             t.recorder.FillRect({0, 0, 1280, 720}, t.glass);
             t.recorder.DrawSprite(t.icon, {64, 64, 64, 64}, Color::White());
             t.recorder.DrawSprite(t.icon, {1000, 600, 64, 64}, Color::White());
         },
         "----"},
        {"what lies under text keeps the target",
         [](OverlayOrder& t, TextStyle& s) {
             t.recorder.FillRect({0, 0, 1280, 720}, t.glass);
             t.recorder.DrawText("over the glass", {100, 100, 200, 40}, s);
         },
         "T-"},
        {"the screen pass may round an edge outwards: a pixel round what it drew counts",
         [](OverlayOrder& t, TextStyle& s) {
             t.recorder.DrawText("label", {100, 100, 60, 40}, s);
             // The text ends at x 160. A fill from 164 is clear of it; one from 160 only touches
             // it, but falls within the extra pixel.
             t.recorder.FillRect({164, 100, 64, 64}, t.glass);
             t.recorder.FillRect({160, 100, 64, 64}, t.glass);
         },
         "-T-"},
        {"invisible commands block nothing",
         [](OverlayOrder& t, TextStyle& s) {
             // Off the grid, so it is not given to the target, yet with alpha 0 it draws nothing
             // that could be covered.
             t.recorder.FillRect({1, 1, 1000, 700}, {0, 0, 0, 0});
             TextStyle clear = s;
             clear.color.a = 0;
             t.recorder.DrawText("", {0, 0, 1280, 720}, s);
             t.recorder.DrawText("hidden", {0, 0, 1280, 720}, clear);
             t.recorder.DrawSprite(t.icon, {64, 64, 64, 64}, Color::White());
         },
         "---T"},
        {"a clipped picture stays on the screen",
         [](OverlayOrder& t, TextStyle&) {
             t.recorder.SetClip(Rect{0, 0, 640, 720});
             // The picture lies wholly inside the clip and still stays: having a clip is enough.
             // The second one has no clip but lies over the first.
             t.recorder.DrawSprite(t.icon, {64, 64, 64, 64}, Color::White());
             t.recorder.SetClip(std::nullopt);
             t.recorder.DrawSprite(t.icon, {64, 64, 64, 64}, Color::White());
         },
         "--"},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all the cases, and commands left from one would block those of
        // the next.
        recorder.Clear();
        c.draw(*this, style);
        EXPECT_EQ(Choose(), c.expected) << c.name;
    }

    // Text that reaches past its rect blocks what lies where it reaches.
    recorder.Clear();
    // The text's rect ends at x 140, clear of the picture at 160. With a reach of 100 it ends at
    // 240 and covers it.
    recorder.DrawText("a long line", {100, 100, 40, 40}, style);
    recorder.DrawSprite(icon, {160, 100, 64, 64}, Color::White());
    EXPECT_EQ(Choose(), "-T");
    textReach = 100;
    // The same recording is judged again, so Choose has to overwrite the T from the call before.
    EXPECT_EQ(Choose(), "--");

    // At a screen that is not a whole multiple of the target, nothing goes.
    recorder.Clear();
    // 300 / 1.5 = 200 and 150 / 1.5 = 100 are whole, so only the scale can be the reason.
    recorder.FillRect({0, 0, 300, 150}, glass);
    EXPECT_EQ(Choose(1.5f), "-");
}

TEST_F(OverlayOrder, ReplaysEachPassInItsOrderAtItsOwnRects) {
    TextStyle style;
    recorder.FillRect({0, 0, 1280, 720}, glass);
    recorder.DrawText("hello", {100, 100, 200, 40}, style);
    recorder.DrawSprite(icon, {120, 100, 64, 64}, Color::White());
    recorder.SetClip(Rect{0, 0, 10, 10});
    recorder.FillRect({0, 0, 8, 8}, glass);
    recorder.SetClip(std::nullopt);
    recorder.DrawSprite(icon, {640, 360, 128, 64}, Color::White());
    // The text cannot go, the first picture lies over it, and the small fill is clipped. The last
    // picture lies over none of these.
    EXPECT_EQ(Choose(), "T---T");

    Log target, screen;
    // Choose must have run first, as the flag picks the pass it decided on. The target pass gets
    // rects divided by the scale, 640 / 4 = 160; the screen pass gets them as recorded.
    ReplayOverlay(recorder.begin(), recorder.end(), true, target);
    ReplayOverlay(recorder.begin(), recorder.end(), false, screen);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"fill 0,0 320x180", "sprite 160,90 32x16"}));
    // The clip is set just before the command that needs it. The last picture went to the other
    // pass, so the closing "unclip" comes from the end of the replay, which leaves the painter
    // without a clip.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"text hello 100,100 200x40", "sprite 120,100 64x64",
                                                      "clip 0,0 10x10", "fill 0,0 8x8", "unclip"}));

    // The next frame starts empty, and a recorded text keeps its own copy.
    recorder.Clear();
    EXPECT_EQ(recorder.size(), 0u);
    std::string words = "first";
    recorder.DrawText(words, {0, 0, 10, 10}, style);
    // DrawText is given a string_view, so a recorder that kept only the view would now read the
    // changed words.
    words = "changed";
    EXPECT_EQ(recorder.begin()->text, "first");
}

}  // namespace
