// The on-screen stick driving the character and the cursor: touches through the
// real UI, and the keyboard on the same path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "WalkRoom.h"
#include "movement/CursorMove.h"
#include "movement/JoyPadKnob.h"
#include "movement/JoyStick.h"
#include "movement/MoveTouchPanel.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

using engine::Vector2;
using movement_test::WalkRoom;

namespace {

// 1280 x 720: the canvas scale is 4, so the 47-unit stick at (40, 40) from the
// bottom-left corner is 188 pixels wide with its centre at (160, 160).
struct StickRoom : WalkRoom {
    JoyStick* stick = nullptr;
    JoyPadKnob* knob = nullptr;
    CursorMove* cursor = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Camera* camera = nullptr;
    const Vector2 centre{160, 160};

    // The stick is built inactive and switched on only when its cursor, panel and knob are in
    // place. A frame then runs before Initialize, which measures the stick in pixels. The links to
    // the character come last, and the knob is initialized after the stick it belongs to.
    StickRoom() {
        auto* camObj = engine.CreateObject("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform.localPosition = {0, 0, -10};
        camera = camObj->AddComponent<engine::Camera>();
        // This is half the view's height, so the view is 4 units high and 4 x 16 / 9 = 7.11 wide.
        // Its side edges are at x 3.556 either way, which the cursor tests rely on.
        camera->orthographicSize = 2;

        auto* cursorObj = engine.CreateObject("Cursor");
        cursor = cursorObj->AddComponent<CursorMove>();
        cursor->MoveSpeed = 4;
        cursor->_renderCamera = camera;

        auto* canvasObj = engine.CreateObject("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        panel = engine.CreateObject("TouchPanel", canvasObj);
        auto* pr = panel->AddComponent<engine::RectTransform>();
        pr->anchorMin = {0, 0};
        pr->anchorMax = {1, 1};
        pr->sizeDelta = {0, 0};
        panel->AddComponent<engine::Image>()->color = engine::Color::Clear();
        panel->AddComponent<MoveTouchPanel>();

        auto* stickObj = engine.CreateObject("Stick", canvasObj);
        // Nothing on the stick that runs on activation can then see it half wired.
        stickObj->SetActive(false);
        auto* sr = stickObj->AddComponent<engine::RectTransform>();
        sr->anchorMin = sr->anchorMax = {0, 0};
        sr->anchoredPosition = {40, 40};
        sr->sizeDelta = {47, 47};
        stickObj->AddComponent<engine::Image>();
        stick = stickObj->AddComponent<JoyStick>();
        stick->MyCursor = cursor;
        stick->TestPanel = panel->GetComponent<MoveTouchPanel>();
        auto* knobObj = engine.CreateObject("Knob", stickObj);
        knobObj->AddComponent<engine::RectTransform>()->sizeDelta = {21, 21};
        knobObj->AddComponent<engine::Image>();
        knob = knobObj->AddComponent<JoyPadKnob>();
        knob->isJoyStick = true;
        stickObj->SetActive(true);
        Frame();
        stick->Initialize();
        // No player-progress object here: wire the character as the episode scripts would.
        stick->Move_player = player;
        // The link goes both ways: the stick steers the character through Move_player and the
        // character knows its stick through MyStick. A test that swaps one must swap the other.
        player->MyStick = stick;
        knob->Initialize(player);
    }
    // This canvas has no camera, so world positions on it are pixels and can be compared with
    // centre directly.
    Vector2 knobScreen() const { return knob->transform().position().xy(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST(Stick, InitializeMeasuresTheStickAndWiresTheKnob) {
    StickRoom r;
    // The rim is narrower than the picture: 188 / 2.3 is about 81.7 pixels, where half the width
    // would be 94. Drags in the tests below count as past the rim or inside it by this figure.
    EXPECT_NEAR(r.stick->radius0, 188 / 2.3f, 1e-3f);
    EXPECT_EQ(r.stick->knobCenter0, r.centre);
    EXPECT_EQ(r.knob->ParentStick.Get(), r.stick);
    EXPECT_EQ(r.knob->MyCursor.Get(), r.cursor);
    // For the knob the value equals its whole width on screen, 21 x 4 = 84 pixels, not half of it.
    EXPECT_NEAR(r.knob->radius0, 84, 1e-3f);
    EXPECT_EQ(r.knob->CheckTouchNum, -1);
    EXPECT_TRUE(r.log.Has("꺼"));
}

TEST(Stick, DragPastTheRimHoldsTheKnobOnItAndWalksThatWay) {
    StickRoom r;
    r.engine.input().TouchDown(0, r.centre);
    r.Frame();
    EXPECT_TRUE(r.knob->isJoypadPressed0);
    // The finger ends about 400 pixels out, far beyond the rim at 81.7. The knob keeps the
    // finger's direction and is cut to the rim, at roughly (81.7, 2.0), so the small upward part
    // must not turn the character from RIGHT.
    r.engine.input().TouchMove(0, r.centre + Vector2{400, 10});
    r.Frames(2);
    EXPECT_NEAR(r.stick->knobPosition0.Magnitude(), r.stick->radius0, 1e-3f);
    EXPECT_EQ(r.stick->SaveLocalPos, r.stick->knobPosition0);
    EXPECT_NEAR(r.knob->_moveVector.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(r.knobScreen().x, r.centre.x + r.stick->knobPosition0.x, 1e-2f);
    // Taken after the drag has settled, so that only the next 30 frames are measured. The
    // tolerance of 0.05 allows for one step more or less, as a step is 2 / 60 = 0.033 units.
    float x0 = r.pos().x;
    r.Frames(30);
    EXPECT_EQ(r.player->MyDirect, DIRECTION::RIGHT);
    // Half a second of physics steps at 2 units a second.
    EXPECT_NEAR(r.pos().x - x0, 1.0f, 0.05f);
    r.engine.input().TouchUp(0);
    // Letting go must undo everything the drag set: the pressed flag, the walk, the saved offset
    // and the knob's place on screen.
    r.Frames(2);
    EXPECT_FALSE(r.knob->isJoypadPressed0);
    EXPECT_FALSE(r.player->isMoving);
    EXPECT_EQ(r.stick->SaveLocalPos, Vector2(0, 0));
    EXPECT_NEAR(r.knobScreen().x, r.centre.x, 1e-2f);
}

TEST(Stick, KnobFollowsTheFingerInsideTheRim) {
    StickRoom r;
    r.engine.input().TouchDown(0, r.centre);
    r.Frame();
    // 40 pixels is less than the 81.7 of the rim, so the offset is taken over as it is, without
    // being cut.
    r.engine.input().TouchMove(0, r.centre + Vector2{0, -40});
    r.Frames(2);
    EXPECT_NEAR(r.stick->knobPosition0.y, -40, 1e-3f);
    EXPECT_NEAR(r.knobScreen().y, r.centre.y - 40, 1e-2f);
    r.Frames(10);
    // FORWARD is down the screen, towards the viewer, and BACKWARD is up; the key table below uses
    // the same pairing.
    EXPECT_EQ(r.player->MyDirect, DIRECTION::FORWARD);
}

TEST(Stick, PressWithoutDragWalksOnInTheCurrentDirection) {
    StickRoom r;
    // With the knob at the centre there is no tilt to read a direction from, so the way the
    // character already faces decides. LEFT is set here to make that visible in x.
    r.player->MyDirect = DIRECTION::LEFT;
    r.engine.input().TouchDown(0, r.centre);
    r.Frames(31);
    EXPECT_TRUE(r.player->isMoving);
    // At 2 units a second 31 frames cover about one unit. The limit of 0.9 leaves room for some
    // three steps lost while the press is taken up.
    EXPECT_LT(r.pos().x, -0.9f);
    EXPECT_NEAR(r.pos().y, 0, 1e-5f);
    r.engine.input().TouchUp(0);
    r.Frames(2);
    EXPECT_FALSE(r.player->isMoving);
}

TEST(Stick, ReleaseWithoutAPressOnlyCentresTheKnob) {
    StickRoom r;
    r.player->MoveTest({1, 0});
    // No finger was ever down, so PointUp must not end a walk that something else began. It only
    // clears the offset, and isMoving stays as MoveTest left it.
    r.stick->PointUp();
    EXPECT_TRUE(r.player->isMoving);
    EXPECT_EQ(r.stick->SaveLocalPos, Vector2(0, 0));
}

TEST(Stick, CursorModeMovesTheCursorAndReleaseLeavesTheCharacter) {
    StickRoom r;
    r.stick->isForCursor = true;
    // Opening the stick for the cursor hides the touch panel, and CloseStick at the end shows it
    // again. The flag has to be set first, since OpenStick is called with the mode already chosen.
    r.stick->OpenStick();
    EXPECT_FALSE(r.panel->activeSelf());
    // StartMove only raises the walking state and sets the direction. That gives the release
    // something it could wrongly stop, while the position must still be exactly (0, 0) after the
    // drag.
    r.player->StartMove(DIRECTION::BACKWARD);
    r.engine.input().TouchDown(0, r.centre);
    r.Frame();
    r.engine.input().TouchMove(0, r.centre + Vector2{-200, 0});
    r.Frames(20);
    // Full tilt for 20 frames at 4 units a second is about 1.3 units, so 0.5 is passed with plenty
    // to spare.
    EXPECT_LT(r.cursor->transform().position().x, -0.5f);
    EXPECT_TRUE(r.cursor->isMoving);
    EXPECT_EQ(r.pos(), Vector2(0, 0));
    r.engine.input().TouchUp(0);
    r.Frames(2);
    EXPECT_FALSE(r.cursor->isMoving);
    EXPECT_TRUE(r.player->isMoving);  // only the cursor stops
    r.stick->CloseStick();
    EXPECT_TRUE(r.panel->activeSelf());
}

TEST(Stick, KeysHoldTheKnobAtFullTiltLikeADrag) {
    struct Case {
        std::vector<engine::Key> keys;
        DIRECTION before, after;
        // Scaled by radius0 in the checks. A diagonal has length 1 as well, so each part is 0.7071
        // and the knob stands about 57.8 pixels out on both axes, still on the rim.
        Vector2 knob;  // share of the radius
    };
    const Case cases[] = {
        {{engine::Key::Right}, DIRECTION::FORWARD, DIRECTION::RIGHT, {1, 0}},
        {{engine::Key::A}, DIRECTION::FORWARD, DIRECTION::LEFT, {-1, 0}},
        {{engine::Key::W}, DIRECTION::LEFT, DIRECTION::BACKWARD, {0, 1}},
        {{engine::Key::Down}, DIRECTION::LEFT, DIRECTION::FORWARD, {0, -1}},
        // A diagonal is a diagonal knob: the direction stays.
        {{engine::Key::Up, engine::Key::D}, DIRECTION::LEFT, DIRECTION::LEFT, {0.7071f, 0.7071f}},
        // Opposite keys cancel: a held knob at the centre walks on.
        {{engine::Key::Left, engine::Key::Right}, DIRECTION::BACKWARD, DIRECTION::BACKWARD, {0, 0}},
    };
    for (const auto& c : cases) {
        StickRoom r;
        // For a single key the starting direction differs from the expected one, so the check
        // passes only if the key really turned the character. In the last two cases they are equal
        // because the direction must survive.
        r.player->MyDirect = c.before;
        for (auto k : c.keys) r.engine.input().KeyDown(k);
        r.Frames(10);
        std::string what = "keys " + std::to_string(c.keys.size()) + " first " + engine::KeyName(c.keys[0]);
        EXPECT_TRUE(r.knob->isJoypadPressed0) << what;
        EXPECT_NEAR(r.stick->SaveLocalPos.x, c.knob.x * r.stick->radius0, 1e-2f) << what;
        EXPECT_NEAR(r.stick->SaveLocalPos.y, c.knob.y * r.stick->radius0, 1e-2f) << what;
        EXPECT_EQ(r.player->MyDirect, c.after) << what;
        EXPECT_TRUE(r.player->isMoving) << what;
        for (auto k : c.keys) r.engine.input().KeyUp(k);
        r.Frames(2);
        EXPECT_FALSE(r.knob->isJoypadPressed0) << what;
        EXPECT_FALSE(r.player->isMoving) << what;
    }
}

TEST(Stick, KeysMoveTheCursorInCursorMode) {
    StickRoom r;
    r.stick->isForCursor = true;
    r.engine.input().KeyDown(engine::Key::Up);
    r.Frames(15);
    // 15 frames at 4 units a second come to about one unit; half of that is enough to show that
    // the key steers the cursor.
    EXPECT_GT(r.cursor->transform().position().y, 0.5f);
    EXPECT_FALSE(r.player->isMoving);
}

// The password pad's field takes the keyboard while an arrow is still held:
// the stick lets go at once instead of steering on under the pad.
TEST(Stick, AKeyHeldStickLetsGoWhenATextFieldTakesTheKeyboard) {
    for (bool forCursor : {true, false}) {
        SCOPED_TRACE(forCursor ? "cursor" : "character");
        StickRoom r;
        auto* fieldObj = r.engine.CreateObject("Field", r.engine.FindByPath("Canvas"));
        fieldObj->AddComponent<engine::RectTransform>();
        auto* field = fieldObj->AddComponent<engine::InputField>();
        r.stick->isForCursor = forCursor;
        r.engine.input().KeyDown(engine::Key::Up);
        r.Frames(15);
        ASSERT_TRUE(forCursor ? r.cursor->isMoving : r.player->isMoving);

        // The arrow is never lifted from here until the end of the loop body. The stick therefore
        // has to notice the focus itself, as no key release will tell it to stop.
        field->Focus();
        r.Frames(2);
        EXPECT_FALSE(r.cursor->isMoving);
        EXPECT_FALSE(r.player->isMoving);
        EXPECT_EQ(r.knobScreen(), r.centre);
        // Read only after the stick has let go, so any later difference is drift and not the tail
        // of the earlier movement.
        Vector2 cursorAt = r.cursor->transform().position().xy();
        r.Frames(15);
        EXPECT_EQ(r.cursor->transform().position().xy(), cursorAt)
            << "no drift while the field has the keyboard";

        field->Unfocus();
        r.Frames(2);
        EXPECT_TRUE(forCursor ? r.cursor->isMoving : r.player->isMoving) << "the held key steers again";
        r.engine.input().KeyUp(engine::Key::Up);
    }
}

// Whatever let go of the knob under a held arrow (a panel closing and the
// stick changing hands, a fall), the held key takes the stick again on the
// next frame: no need to lift it and press again.
TEST(Stick, AKeyStillHeldTakesTheStickAgainAfterItWasLetGo) {
    for (bool forCursor : {true, false}) {
        SCOPED_TRACE(forCursor ? "cursor" : "character");
        StickRoom r;
        r.stick->isForCursor = forCursor;
        r.engine.input().KeyDown(engine::Key::Right);
        r.Frames(5);
        // The release comes before the switch because it stops whichever of the two the stick
        // drives at that moment. The key stays down throughout, and the next frames must press the
        // knob again.
        r.stick->PointUp();
        r.stick->isForCursor = !forCursor;
        r.Frames(2);
        EXPECT_TRUE(r.knob->isJoypadPressed0);
        // The mode has just been flipped, so the one to watch is the opposite of forCursor: the
        // character if the stick began with the cursor, and the other way round. In 10 frames they
        // cover about 0.33 and 0.67 units.
        Vector2 at = forCursor ? r.pos() : r.cursor->transform().position().xy();
        r.Frames(10);
        Vector2 now = forCursor ? r.pos() : r.cursor->transform().position().xy();
        EXPECT_GT(now.x, at.x + 0.1f) << "the held key drives what the stick drives now";
        r.engine.input().KeyUp(engine::Key::Right);
    }
}

TEST(Cursor, StaysInsideTheViewAndOnTheFloorPlane) {
    StickRoom r;                                          // camera at the origin, 2 units half height, 16:9
    r.cursor->transform().localPosition = {3.55f, 0, 5};  // the right edge is at 3.556
    // One step is 4 / 60 = 0.067 units and would end at 3.617, past the edge at 3.556, so the
    // cursor is cut back to the edge. The z of 5 is put to 0 in the same call.
    r.cursor->MoveTest({1, 0});
    Vector2 max = r.camera->ViewportToWorldPoint({1, 1, 0}).xy();
    EXPECT_NEAR(r.cursor->transform().position().x, max.x, 1e-4f);
    EXPECT_EQ(r.cursor->transform().position().z, 0);
    r.cursor->MoveTest({-1, -1});
    r.cursor->transform().localPosition = {-10, -10, 0};
    // A move of zero length still applies the bounds, so a cursor placed outside is brought back
    // to the lower left corner.
    r.cursor->MoveTest({0, 0});
    Vector2 min = r.camera->ViewportToWorldPoint({0, 0, 0}).xy();
    EXPECT_NEAR(r.cursor->transform().position().x, min.x, 1e-4f);
    EXPECT_NEAR(r.cursor->transform().position().y, min.y, 1e-4f);
}

// The panel's picture on a canvas drawn by the camera: Left held for 4 s at the
// cursor's speed used to carry it out of the picture to the corner of the view.
TEST(Cursor, HeldInsideThePanelPictureItMayTouch) {
    StickRoom r;
    auto* canvasObj = r.engine.CreateObject("EventCanvas");
    canvasObj->AddComponent<engine::Canvas>()->worldCamera = r.camera->gameObject();
    auto* pictureObj = r.engine.CreateObject("Picture", canvasObj);
    auto* picture = pictureObj->AddComponent<engine::RectTransform>();
    picture->anchoredPosition = {0, 20};
    picture->sizeDelta = {160, 100};
    r.Frame();
    r.cursor->TouchArea = picture;
    // Corner 0 is the lower left and corner 2 the upper right. They are read after a frame has run
    // with the picture in place.
    std::array<engine::Vector3, 4> corners = picture->GetWorldCorners();
    const Vector2 low = corners[0].xy(), high = corners[2].xy();
    const Vector2 viewMin = r.camera->ViewportToWorldPoint({0, 0, 0}).xy();
    ASSERT_GT(low.x, viewMin.x + 0.1f) << "the picture is narrower than the view";

    // The speed is kept: one frame at full tilt moves MoveSpeed x the time step.
    r.cursor->transform().localPosition = {0.5f, 0.5f, 0};
    r.cursor->MoveTest({-1, 0});
    EXPECT_NEAR(r.cursor->transform().position().x, 0.5f - r.cursor->MoveSpeed * engine::Time::deltaTime(),
                1e-4f);

    struct Case {
        const char* held;
        Vector2 direction;
    };
    for (const Case& c : {Case{"left and down", {-1, -1}}, Case{"right and up", {1, 1}}}) {
        SCOPED_TRACE(c.held);
        // Clearing the flag makes the next MoveTest take its bounds afresh, as after a release;
        // the last test on bounds shows the same rule.
        r.cursor->isMoving = false;
        // Four seconds at 4 units a second is 16 units on each axis, more than twice the width of
        // the view, so the edge is reached from anywhere. The loop ends only because earlier
        // frames have set a time step above zero.
        for (float t = 0; t < 4; t += engine::Time::deltaTime()) r.cursor->MoveTest(c.direction);
        Vector2 at = r.cursor->transform().position().xy();
        EXPECT_NEAR(at.x, c.direction.x < 0 ? low.x : high.x, 1e-4f);
        // The tighter of picture and view wins. The camera is at the origin, so the top of the
        // view is the bottom with its sign turned.
        EXPECT_NEAR(at.y, c.direction.y < 0 ? std::max(low.y, viewMin.y) : std::min(high.y, -viewMin.y),
                    1e-4f);
    }
    // A panel with its picture hidden leaves the cursor the whole view.
    pictureObj->SetActive(false);
    r.cursor->isMoving = false;
    // The oversized direction makes a single step of about 100 x 4 / 60 = 6.7 units, enough to
    // cross from the picture's right edge to the left edge of the view.
    r.cursor->MoveTest({-100, 0});
    EXPECT_NEAR(r.cursor->transform().position().x, viewMin.x, 1e-4f);
}

TEST(Cursor, BoundsAreTakenAgainAfterARelease) {
    StickRoom r;
    r.cursor->MoveTest({0, 0});
    // The view now begins at x 10 - 3.556 = 6.444. While isMoving stays set the cursor keeps the
    // bounds it took on the first call and remains near 0; once the flag is cleared it is pulled
    // to the new left edge.
    r.camera->transform().localPosition = {10, 0, -10};
    r.cursor->MoveTest({0, 0});  // still the old bounds
    EXPECT_LT(r.cursor->transform().position().x, 5);
    r.cursor->isMoving = false;
    r.cursor->MoveTest({0, 0});
    EXPECT_NEAR(r.cursor->transform().position().x, r.camera->ViewportToWorldPoint({0, 0, 0}).x, 1e-4f);
}

TEST(Cursor, StartMoveSetsTheDirectionWithoutMoving) {
    StickRoom r;
    r.cursor->StartMove(DIRECTION::RIGHT);
    EXPECT_TRUE(r.cursor->isMoving);
    EXPECT_EQ(r.cursor->MyDirect, DIRECTION::RIGHT);
    EXPECT_EQ(r.cursor->transform().position(), engine::Vector3(0, 0, 0));
}

}  // namespace
