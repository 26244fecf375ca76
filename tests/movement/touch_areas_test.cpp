// Taps on the room: walkable nodes start a walk, clickable areas open their event;
// held direction buttons and the press feedback image.
#include <gtest/gtest.h>

#include <optional>

#include "WalkRoom.h"
#include "episodes/Ep1_CheckType.h"
#include "movement/CursorMove.h"
#include "movement/MoveButton.h"
#include "movement/MoveTouchImage.h"
#include "movement/MoveTouchPanel.h"
#include "movement/RoomTaps.h"
#include "movement/TestTouch.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HookStandIn.h"

using engine::Vector2;
using movement_test::WalkRoom;

namespace {

// A camera at the origin 2 units high (1280 x 720: 180 pixels to a unit) and a
// full-screen touch area with both tap handlers.
struct TapRoom : WalkRoom {
    TestTouch* touch = nullptr;
    MoveTouchPanel* panel = nullptr;

    // Both handlers sit on the same full-screen object, so a tap made by Tap can reach either.
    // Neither gets a finder here; a test that needs one assigns it or calls Initialize.
    TapRoom() {
        auto* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>()->orthographicSize = 2;
        auto* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* area = engine.CreateObject("TouchPanel", canvas);
        auto* r = area->AddComponent<engine::RectTransform>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        area->AddComponent<engine::Image>()->color = engine::Color::Clear();
        touch = area->AddComponent<TestTouch>();
        panel = area->AddComponent<MoveTouchPanel>();
    }
    // The world origin is the middle of the screen, so (1.1, 0.1) becomes (838, 378). The figures
    // hold only for a 1280 x 720 screen with this camera size and position.
    static Vector2 Screen(Vector2 world) { return {640 + world.x * 180, 360 + world.y * 180}; }
    void Tap(Vector2 world) {
        engine.input().TouchDown(0, Screen(world));
        // A frame between down and up lets the press and the release be handled separately.
        Frame();
        engine.input().TouchUp(0);
        Frame();
    }
};

TEST(TestTouch, ATapOnAWalkableNodeWalksThereAndABlockedOneDoesNothing) {
    TapRoom t;
    t.room.Lattice(4, 1);  // (0, 0) .. (1.5, 0)
    t.node(2)->MyType = NodeType::BLOCK;
    // Nodes stand 0.5 apart, so boxes of 0.5 meet without gaps or overlap. Node 2 covers x 0.75 to
    // 1.25 and takes the tap at 1.1, and node 1 covers 0.25 to 0.75 and takes the one at 0.4.
    for (Node* n : t.room.nodes) n->gameObject()->GetComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    t.AddFinder(0);
    t.touch->nodeAStar = t.finder;
    t.Tap({1.1f, 0.1f});  // inside node 2's square: blocked
    EXPECT_FALSE(t.player->isMoving);
    EXPECT_TRUE(t.finder->WayList.empty());
    t.Tap({0.4f, -0.2f});  // node 1
    EXPECT_TRUE(t.player->isMoving);
    EXPECT_EQ(t.finder->Goal.Get(), t.node(1));
    t.WalkUntilStopped();
    EXPECT_NEAR(t.pos().x, 0.5f, 0.15f);
}

TEST(TestTouch, OnlyLayerTenCounts) {
    TapRoom t;
    t.room.Lattice(2, 1);
    // The tap below hits the middle of this node's box, so the layer alone is what keeps the walk
    // from starting.
    t.node(1)->gameObject()->layer = 13;
    t.node(1)->gameObject()->GetComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    t.AddFinder(0);
    t.touch->nodeAStar = t.finder;
    t.Tap({0.5f, 0});
    EXPECT_FALSE(t.player->isMoving);
}

// The room as the touch panel reaches it: what it was asked to open.
struct StandInTaps : RoomTaps {
    // An area without a key is recorded as an empty optional, which keeps it apart from an area
    // whose key is 0.
    std::vector<std::optional<int>> opened;
    int elsewhere = 0;
    void TapArea(std::optional<int> key) override { opened.push_back(key); }
    // Counts the tap and then answers false.
    bool TapWorld(Vector2) override { return ++elsewhere, false; }
};

TEST(MoveTouchPanel, ClickableAreasOpenTheirEventWithTheirKey) {
    struct Case {
        std::string tag;
        int layer;
        std::optional<int> key;  // the holder's key, if it has one
        bool opens;
    };
    const Case cases[] = {
        {"EventClick", 13, 3, true}, {"EventClick", 13, std::nullopt, true},
        {"EventClick", 10, 0, true}, {"Untagged", 13, 3, false},
        {"EventClick", 0, 3, false},
    };
    for (const auto& c : cases) {
        TapRoom t;
        auto* area = t.engine.CreateObject("Cabinet");
        area->tag = c.tag;
        area->layer = c.layer;
        // With a box of size 1 the area covers 0.5 to 1.5 on both axes. The first tap at (1.2,
        // 0.9) is inside and the second at (-1, -1) is well outside.
        area->transform.localPosition = {1, 1, 0};
        area->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        if (c.key) area->AddComponent<Ep1_CheckType>()->key = *c.key;
        StandInTaps room;
        // Declared after room, so it is destroyed before the object it points to.
        testing_support::HookStandIn<RoomTaps> hook(&room);
        t.Frame();
        t.Tap({1.2f, 0.9f});
        t.Tap({-1, -1});  // nothing there
        std::string what = c.tag + " on layer " + std::to_string(c.layer);
        // This has to stop the test on a mismatch, because opened[0] is read next and must exist.
        ASSERT_EQ(room.opened.size(), c.opens ? 1u : 0u) << what;
        if (c.opens) {
            EXPECT_EQ(room.opened[0], c.key) << what;
        }
        // The second tap misses in each case and counts once; the first adds to it only when the
        // area does not open.
        EXPECT_EQ(room.elsewhere, c.opens ? 1 : 2) << what << ": the taps that opened nothing go to the room";
    }
}

TEST(MoveTouchPanel, InitializeTakesTheScenesFinder) {
    TapRoom t;
    t.room.Lattice(2, 1);
    t.AddFinder(0);
    // The finder is not assigned by hand here, so Initialize has to find the one in the scene
    // itself.
    t.panel->Initialize();
    EXPECT_EQ(t.panel->nodeAStar.Get(), t.finder);
}

TEST(MoveButton, HoldStartsTheWalkStateAndReleaseStopsIt) {
    WalkRoom w;
    auto* b = w.engine.CreateObject("Left")->AddComponent<MoveButton>();
    b->MyDirect = DIRECTION::LEFT;
    b->m_kCharacter = w.player;
    auto* cursor = w.engine.CreateObject("Cursor")->AddComponent<CursorMove>();
    b->MyCursor = cursor;
    w.Frame();
    // The handlers are called directly, so the button needs no canvas or picture. Only the state
    // is checked, since no frame runs between press and release.
    b->OnPointerDown({});
    EXPECT_TRUE(w.player->isMoving);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::LEFT);
    EXPECT_FALSE(w.player->isMusicPlay);
    b->OnPointerUp({});
    EXPECT_FALSE(w.player->isMoving);
    // Cursor mode: only the cursor's state changes.
    b->isForCursor = true;
    // A direction other than the earlier LEFT, so the cursor's value can only come from this
    // press.
    b->MyDirect = DIRECTION::BACKWARD;
    b->OnPointerDown({});
    EXPECT_TRUE(cursor->isMoving);
    EXPECT_EQ(cursor->MyDirect, DIRECTION::BACKWARD);
    EXPECT_FALSE(w.player->isMoving);
    b->OnPointerUp({});
    EXPECT_FALSE(cursor->isMoving);
}

TEST(MoveTouchImage, GrowsWhilePressedAndReturnsToItsPlace) {
    engine::Engine e{engine::EngineConfig{}};
    auto* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* button = e.CreateObject("Button", canvas);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {10, 20};
    auto* img = button->AddComponent<MoveTouchImage>();
    img->Myrect = rect;
    // Given as an offset and turned into a position by the first frame: afterwards MovePos is the
    // origin minus this value. It must therefore be set before that frame.
    img->MovePos = {1, 1, 0};
    e.Frame(1.0 / 60);
    engine::Vector3 origin = button->transform.localPosition;
    EXPECT_EQ(img->OriginPos, origin);
    EXPECT_EQ(img->MovePos, origin - engine::Vector3(1, 1, 0));
    img->Move();
    EXPECT_EQ(button->transform.localScale, engine::Vector3(1.1f, 1.1f, 0));
    // The button is moved away by hand to show that Back restores the stored origin as well as the
    // scale.
    button->transform.localPosition = {0, 0, 0};
    img->Back();
    EXPECT_EQ(button->transform.localScale, engine::Vector3(1, 1, 0));
    EXPECT_EQ(button->transform.localPosition, origin);
}

}  // namespace
