// Rect layout: anchors, pivots, scales and nesting in screen pixels, the
// Transform mirror, corners and local points.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "ui_helpers.h"

using namespace engine;
using ui_test::UITest;

namespace {

// Allows a thousandth of a pixel per field, since layout works in floats; the label tells which
// table row failed.
void ExpectRect(Rect got, Rect want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3) << label;
    EXPECT_NEAR(got.width, want.width, 1e-3) << label;
    EXPECT_NEAR(got.height, want.height, 1e-3) << label;
}

// Anchors are fractions of the parent's rect; pos and size are canvas units. The size is added to
// the span between the anchors, so {-20, -20} on a stretched rect gives 300 x 160 of the canvas's
// 320 x 180 units, or 1200 x 640 pixels.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pos, size, pivot;
    Vector3 scale;
    Rect want;  // screen pixels at 1280x720, canvas scale 4
};

class RectLayout : public UITest {};

TEST_F(RectLayout, PlacesRectsInScreenPixels) {
    // The pivot lands at anchor plus pos and the box is laid around it. For the top-right pivot
    // that is (1280 - 16, 720 - 16) = (1264, 704), so a 40-pixel box starts at (1224, 664). A
    // negative scale flips the box to the other side of its pivot, yet the reported width stays
    // positive.
    const LayoutCase cases[] = {
        {"point anchor at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0.5f, 0.5f},
         {1, 1, 1},
         {440, 260, 400, 200}},
        {"bottom-left corner", {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 0}, {1, 1, 1}, {40, 80, 120, 160}},
        {"stretched over the canvas",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {1, 1, 1},
         {0, 0, 1280, 720}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0, 0},
         {-20, -20},
         {0.5f, 0.5f},
         {1, 1, 1},
         {40, 40, 1200, 640}},
        {"top bar", {0, 1}, {1, 1}, {0, -5}, {0, 20}, {0.5f, 1}, {1, 1, 1}, {0, 620, 1280, 80}},
        {"top-right pivot", {1, 1}, {1, 1}, {-4, -4}, {10, 10}, {1, 1}, {1, 1, 1}, {1224, 664, 40, 40}},
        {"scaled about its pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 10},
         {0.5f, 0.5f},
         {2, 2, 1},
         {600, 320, 80, 80}},
        {"mirrored", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0, 0}, {-1, 1, 1}, {600, 360, 40, 40}},
        {"off-centre pivot moves the rect, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {20, 10},
         {0.25f, 0.75f},
         {1, 1, 1},
         {620, 330, 80, 40}},
    };
    auto* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto* rt = MakeRect(canvas, c.name, c.anchorMin, c.anchorMax, c.pos, c.size, c.pivot);
        rt->SetLocalScale(c.scale);
        ExpectRect(rt->ScreenRect(), c.want, c.name);
    }
}

// Scales multiply down the tree: 4 pixels per canvas unit become 2 inside the panel. The child is
// 90 x 40 units, so 180 x 80 pixels with a 10-pixel margin. The dot ends at the child's right
// edge, 50 + 180 = 230, and is 8 pixels wide, so it starts at 222.
TEST_F(RectLayout, NestedRectsUseTheirParentsRectAndScale) {
    auto* canvas = MakeCanvas("Canvas");
    auto* parent = MakeRect(canvas, "Panel", {0, 0}, {0, 0}, {10, 10}, {100, 50}, {0, 0});
    parent->SetLocalScale({0.5f, 0.5f, 1});
    auto* child = MakeRect(parent->gameObject(), "Inner", {0, 0}, {1, 1}, {0, 0}, {-10, -10});
    auto* grandchild = MakeRect(child->gameObject(), "Dot", {1, 0}, {1, 0}, {0, 0}, {4, 4}, {1, 0});

    ExpectRect(parent->ScreenRect(), {40, 40, 200, 100}, "parent");
    ExpectRect(child->ScreenRect(), {50, 50, 180, 80}, "stretched child");
    ExpectRect(grandchild->ScreenRect(), {222, 50, 8, 8}, "corner-anchored grandchild");

    // Moving the parent carries the children along.
    parent->anchoredPosition = {20, 10};
    // The panel's offset is in canvas units, so 10 more shift the dot by 40 pixels; the panel's
    // own 0.5 scale does not apply to it.
    ExpectRect(grandchild->ScreenRect(), {262, 50, 8, 8}, "after the parent moved");
}

TEST_F(RectLayout, AnObjectWithoutRectTransformPassesItsParentsRectThrough) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0});
    // Group gets no RectTransform, so Inner has to stretch over Panel's 100 x 50 units, 400 x 200
    // pixels.
    auto* group = e.CreateObject("Group", panel->gameObject());
    auto* inner = MakeRect(group, "Inner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ExpectRect(inner->ScreenRect(), {0, 0, 400, 200}, "through a plain object");
}

// An explicit factor of 0 lets the canvas choose: the smaller screen-to-reference ratio, rounded
// down but at least 1. The rows fit a 320 x 180 reference: 1366 x 768 gives 4.27 and so 4, 1280 x
// 1280 is limited by its width, and 200 x 100 stays at 1. A non-zero factor is used as it is.
TEST_F(RectLayout, CanvasScaleIsTheWholeFactorThatFitsTheReference) {
    struct Case {
        int w, h;
        float explicitFactor;
        float want;
    } cases[] = {
        {1280, 720, 0, 4}, {1920, 1080, 0, 6}, {1366, 768, 0, 4},       {320, 180, 0, 1},
        {200, 100, 0, 1},  {1280, 1280, 0, 4}, {1280, 720, 2.5f, 2.5f},
    };
    auto* canvas = MakeCanvas("Canvas")->GetComponent<Canvas>();
    auto* full = MakeRect(canvas->gameObject(), "Full", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    for (const auto& c : cases) {
        // The canvas and rect are kept through the loop, so each later row also checks that a
        // change reaches an already computed layout.
        e.display().SetScreenSize(c.w, c.h);
        canvas->scaleFactor = c.explicitFactor;
        std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.want) << label;
        // A stretched rect always covers the screen, whatever the factor.
        ExpectRect(full->ScreenRect(), {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, label);
        // Size is in local units and absorbs what rounding the factor leaves over: 1366 pixels at
        // factor 4 are 341.5 units.
        EXPECT_NEAR(full->Size().x, c.w / c.want, 1e-3) << label;
    }
}

TEST_F(RectLayout, WorldCornersGoBottomLeftTopLeftTopRightBottomRight) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = MakeRect(canvas, "Stick", {0, 0}, {0, 0}, {30, 30}, {40, 20});
    // Screen y grows upwards, so the first corner has the smallest x and y and the others follow
    // clockwise.
    auto c = rt->GetWorldCorners();
    // Centre (120, 120), 160 x 80 pixels.
    EXPECT_EQ(c[0], (Vector3{40, 80, 0}));
    EXPECT_EQ(c[1], (Vector3{40, 160, 0}));
    EXPECT_EQ(c[2], (Vector3{200, 160, 0}));
    EXPECT_EQ(c[3], (Vector3{200, 80, 0}));
}

// A local point is the pixel distance from the pivot divided by the canvas factor times the rect's
// scale. The pivot is at (640, 360) in each row, so (680, 380) is 40 by 20 pixels away: 10 by 5
// units unscaled, 5 by 10 at scale 2 by 0.5.
TEST_F(RectLayout, ScreenPointsBecomeLocalPointsFromThePivot) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 scale;
        Vector2 screen;
        Vector2 want;
    } cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {1, 1, 1}, {680, 380}, {10, 5}},
        {"below and left of the pivot", {0.5f, 0.5f}, {1, 1, 1}, {600, 340}, {-10, -5}},
        {"corner pivot", {0, 0}, {1, 1, 1}, {680, 380}, {10, 5}},
        {"scaled rect", {0.5f, 0.5f}, {2, 0.5f, 1}, {680, 380}, {5, 10}},
        {"outside the rect still maps", {0.5f, 0.5f}, {1, 1, 1}, {0, 0}, {-160, -90}},
    };
    auto* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto* rt = MakeRect(canvas, c.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}, c.pivot);
        rt->SetLocalScale(c.scale);
        Vector2 local;
        ASSERT_TRUE(rt->ScreenPointToLocalPoint(c.screen, local)) << c.name;
        EXPECT_NEAR(local.x, c.want.x, 1e-4) << c.name;
        EXPECT_NEAR(local.y, c.want.y, 1e-4) << c.name;
    }
    auto* flat = MakeRect(canvas, "Flat", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    // A zero x scale squashes the rect to a line and cannot be divided out, so the conversion has
    // to report failure.
    flat->SetLocalScale({0, 1, 1});
    Vector2 local{7, 7};
    EXPECT_FALSE(flat->ScreenPointToLocalPoint({640, 360}, local));
}

// Left and bottom edges are inside, right and top edges outside, so two boxes that share an edge
// do not both claim a point on it.
TEST_F(RectLayout, ContainsIsHalfOpen) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = MakeRect(canvas, "Box", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});  // 0..40 pixels
    EXPECT_TRUE(rt->Contains({0, 0}));
    EXPECT_TRUE(rt->Contains({39.9f, 39.9f}));
    EXPECT_FALSE(rt->Contains({40, 20}));
    EXPECT_FALSE(rt->Contains({20, -0.1f}));
}

// The Transform follows the layout, and moving the Transform moves the rect.
class TransformMirror : public UITest {};

TEST_F(TransformMirror, WorldPositionIsThePivotInScreenPixels) {
    auto* canvas = MakeCanvas("Canvas");
    auto* stick = MakeRect(canvas, "Stick", {0, 0}, {0, 0}, {30, 30}, {40, 40});
    auto* knob = MakeRect(stick->gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {5, 0}, {10, 10});
    // The returned rect is not needed; asking for it runs the layout that writes the Transforms
    // read below.
    knob->ScreenRect();
    EXPECT_EQ(canvas->transform.position(), (Vector3{640, 360, 0}));
    EXPECT_EQ(stick->transform().position(), (Vector3{120, 120, 0}));
    EXPECT_EQ(knob->transform().position(), (Vector3{140, 120, 0}));
    // Local positions are local units from the parent's pivot.
    EXPECT_EQ(knob->transform().localPosition, (Vector3{5, 0, 0}));
}

TEST_F(TransformMirror, SettingTheWorldPositionMovesTheRect) {
    auto* canvas = MakeCanvas("Canvas");
    auto* stick = MakeRect(canvas, "Stick", {0, 0}, {0, 0}, {30, 30}, {40, 40});
    auto* knob = MakeRect(stick->gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    knob->ScreenRect();
    knob->transform().SetPosition({160, 100, 0});
    // The move from (120, 120) is +40 by -20 pixels, so +10 by -5 units. The rect is asked for
    // before anchoredPosition is read, because that is a plain field and the layout is what
    // carries the move into it.
    ExpectRect(knob->ScreenRect(), {140, 80, 40, 40}, "moved knob");
    EXPECT_EQ(knob->anchoredPosition, (Vector2{10, -5}));
    // And back through the anchored position.
    knob->anchoredPosition = {0, 0};
    ExpectRect(knob->ScreenRect(), {100, 100, 40, 40}, "recentred knob");
    EXPECT_EQ(knob->transform().position(), (Vector3{120, 120, 0}));
}

TEST_F(TransformMirror, AnchoredPositionWinsWhenBothChanged) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = MakeRect(canvas, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    rt->ScreenRect();
    rt->transform().SetPosition({0, 0, 0});
    rt->anchoredPosition = {1, 2};
    // The result is 640 + 1 x 4 by 360 + 2 x 4; the Transform's move to the origin is dropped, not
    // added.
    EXPECT_EQ(rt->ScreenPosition(), (Vector2{644, 368}));
}

TEST_F(TransformMirror, ParentMovesDoNotCountAsMovesOfTheChild) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* dot = MakeRect(panel->gameObject(), "Dot", {0, 0}, {0, 0}, {5, 5}, {2, 2});
    dot->ScreenRect();
    panel->sizeDelta = {50, 50};  // the dot's anchor corner moves
    dot->ScreenRect();
    // Shrinking the panel shifts its corner, and the dot with it, by 100 pixels on both axes.
    // Taking that shift for a move of the dot itself would rewrite its anchoredPosition.
    EXPECT_EQ(dot->anchoredPosition, (Vector2{5, 5}));
    EXPECT_EQ(dot->ScreenPosition(), (Vector2{640 - 100 + 20, 360 - 100 + 20}));
}

TEST_F(TransformMirror, ScreenResizeRelaysStretchedRects) {
    auto* canvas = MakeCanvas("Canvas");
    auto* bar = MakeRect(canvas, "Bar", {0, 1}, {1, 1}, {0, 0}, {0, 10}, {0.5f, 1});
    ExpectRect(bar->ScreenRect(), {0, 680, 1280, 40}, "720p");
    // The larger screen raises the factor from 4 to 6, so the 10-unit bar becomes 60 pixels high
    // and starts at 1080 - 60 = 1020.
    e.display().SetScreenSize(1920, 1080);
    ExpectRect(bar->ScreenRect(), {0, 1020, 1920, 60}, "1080p");
}

TEST_F(TransformMirror, SetScreenPositionKeepsAnchors) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = MakeRect(canvas, "Box", {1, 0}, {1, 0}, {0, 0}, {10, 10});
    rt->SetScreenPosition({1200, 40});
    // The anchor is the corner at (1280, 0), so the offset is -80 / 4 by 40 / 4. The setter
    // updates the field at once, without a layout call in between.
    EXPECT_EQ(rt->anchoredPosition, (Vector2{-20, 10}));
    EXPECT_EQ(rt->ScreenPosition(), (Vector2{1200, 40}));
}

// A canvas over a camera puts its Transforms in that camera's world: at
// 1280x720 with the default 5.625 orthographic size, 64 pixels per world unit.
class CameraCanvas : public UITest {
protected:
    // The camera stands away from the origin, so world and screen positions cannot match by
    // chance. It sees 20 x 11.25 world units around (10, 5), which puts the lower-left corner of
    // the view at (0, -0.625).
    void SetUp() override {
        auto* camObj = e.CreateObject("Camera");
        camObj->transform.localPosition = {10, 5, -10};
        cam = camObj->AddComponent<Camera>();
        canvas = MakeCanvas("Panel");
        canvas->GetComponent<Canvas>()->worldCamera = camObj;
    }
    Camera* cam = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(CameraCanvas, TransformsSitWhereTheCameraShowsThem) {
    auto* centre = MakeRect(canvas, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 16});
    auto* corner = MakeRect(canvas, "Corner", {0, 0}, {0, 0}, {0, 0}, {16, 16}, {0, 0});
    centre->ScreenRect();
    corner->ScreenRect();
    EXPECT_EQ(centre->transform().position().xy(), (Vector2{10, 5}));
    EXPECT_EQ(corner->transform().position().xy(), (Vector2{0, -0.625f}));
    // 16 local units are 64 pixels, one world unit.
    EXPECT_FLOAT_EQ(centre->transform().lossyScale().x * 16, 1.f);
    auto c = centre->GetWorldCorners();
    EXPECT_EQ(c[0].xy(), (Vector2{9.5f, 4.5f}));
    EXPECT_EQ(c[2].xy(), (Vector2{10.5f, 5.5f}));
    // Layout and touches stay in screen pixels.
    EXPECT_EQ(centre->ScreenRect(), (Rect{608, 328, 64, 64}));
    Vector2 local;
    ASSERT_TRUE(centre->ScreenPointToLocalPoint({672, 360}, local));
    EXPECT_EQ(local, (Vector2{8, 0}));
}

TEST_F(CameraCanvas, MovingATransformInTheWorldMovesTheRect) {
    auto* spot = MakeRect(canvas, "Spot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4, 4});
    auto* group = e.CreateObject("Group", canvas);
    auto* deep = MakeRect(group, "Deep", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4, 4});
    spot->ScreenRect();
    deep->ScreenRect();
    spot->transform().SetPosition({11, 5, 0});
    deep->transform().SetPosition({10, 4, 0});
    // One world unit is 64 pixels or 16 local units, so spot goes right to 640 + 64 and deep,
    // below a plain object, goes down to 360 - 64.
    EXPECT_EQ(spot->ScreenPosition(), (Vector2{704, 360}));
    EXPECT_EQ(spot->anchoredPosition, (Vector2{16, 0}));
    EXPECT_EQ(deep->ScreenPosition(), (Vector2{640, 296}));
}

TEST_F(CameraCanvas, TheUIStaysOnScreenWhenTheCameraMoves) {
    auto* spot = MakeRect(canvas, "Spot", {0.5f, 0.5f}, {0.5f, 0.5f}, {8, 0}, {4, 4});
    spot->ScreenRect();
    cam->transform().localPosition = {20, 5, -10};
    // The 8-unit offset is 32 pixels, so the spot stays at x 672 while its Transform follows the
    // camera to 20 + 32 / 64 = 20.5.
    EXPECT_EQ(spot->ScreenPosition(), (Vector2{672, 360}));
    EXPECT_EQ(spot->transform().position().xy(), (Vector2{20.5f, 5}));
    EXPECT_EQ(spot->anchoredPosition, (Vector2{8, 0}));
    // Without an active camera the canvas falls back to screen space.
    cam->SetEnabled(false);
    // The layout has to run again before the Transform switches from world units to pixels.
    spot->ScreenRect();
    EXPECT_EQ(spot->transform().position().xy(), (Vector2{672, 360}));
}

}  // namespace
