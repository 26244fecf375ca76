// The player mover: facing, walking steps, footsteps, stopping towards a viewed
// object, node tracking.
#include <gtest/gtest.h>

#include "WalkRoom.h"
#include "movement/JoyPadKnob.h"
#include "movement/JoyStick.h"

using engine::Vector2;
using movement_test::WalkRoom;

namespace {

// The frame length that WalkRoom::Frame is expected to use. Expected distances are worked out from
// it, so at speed 3 one step is 3 / 60 = 0.05 units.
constexpr float kDt = 1.0f / 60;

// Compares each axis on its own within 1e-4, because positions are built from float products. The
// text in what names the failing case, which matters where the check runs in a loop.
void ExpectNear(Vector2 a, Vector2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

// An input turns the character only when it lies close to one axis. The exact diagonal keeps the
// facing, and so does (-0.866, 0.5), which is 30 degrees off the x axis although x is clearly the
// larger part. A zero input also keeps the facing and still takes a step in it. FORWARD is down
// the screen and BACKWARD is up.
TEST(MoveTest, OneStepPerCallInTheFacedDirection) {
    struct Case {
        DIRECTION before;
        Vector2 input;
        DIRECTION after;
        Vector2 step;  // in units of MoveSpeed x frame time
    };
    const Case cases[] = {
        {DIRECTION::FORWARD, {0, 0}, DIRECTION::FORWARD, {0, -1}},
        {DIRECTION::RIGHT, {0.7071f, 0.7071f}, DIRECTION::RIGHT, {1, 0}},
        {DIRECTION::FORWARD, {-0.866f, 0.5f}, DIRECTION::FORWARD, {0, -1}},
        {DIRECTION::FORWARD, {-1, 0}, DIRECTION::LEFT, {-1, 0}},
        {DIRECTION::LEFT, {0, 1}, DIRECTION::BACKWARD, {0, 1}},
        {DIRECTION::IDLE, {0, 0}, DIRECTION::IDLE, {0, 0}},
    };
    for (const auto& c : cases) {
        WalkRoom w(3);
        w.Frame();  // the frame time of the calls below is this frame's
        w.player->MyDirect = c.before;
        w.player->MoveTest(c.input);
        std::string what = "from " + std::to_string(static_cast<int>(c.before)) + " with (" +
                           std::to_string(c.input.x) + ", " + std::to_string(c.input.y) + ")";
        EXPECT_EQ(w.player->MyDirect, c.after) << what;
        // The step has full length whatever the tilt: it follows the facing after the turn, not
        // the input vector. IDLE has no direction, so its step is zero.
        ExpectNear(w.pos(), c.step * (3 * kDt), what);
        // Walking has begun even when no step was taken.
        EXPECT_TRUE(w.player->isMoving) << what;
        EXPECT_TRUE(w.anim().GetBool("isMoving")) << what;
        EXPECT_TRUE(w.player->isMusicPlay) << what;
        EXPECT_TRUE(w.audio().isPlaying()) << what;
    }
}

// The state is read straight after each call, without a frame in between, so MoveTest itself has
// to switch the animator.
TEST(MoveTest, TurningSwitchesTheWalkAnimationOnce) {
    WalkRoom w;
    w.Frame();
    w.player->MoveTest({1, 0});
    EXPECT_EQ(w.anim().currentState(), "Right");
    w.player->MoveTest({0.7071f, -0.7071f});  // diagonal: stays
    EXPECT_EQ(w.anim().currentState(), "Right");
    w.player->MoveTest({0, -1});
    EXPECT_EQ(w.anim().currentState(), "Forward");
}

TEST(MoveTest, StepsFollowTheObjectsOwnAxes) {
    WalkRoom w(1);
    // A quarter turn about z points the local x axis along world y, so a step to the right shows
    // up in y alone: 1 x 1/60.
    w.character->transform.localEulerAngles = {0, 0, 90};
    w.Frame();
    w.player->MoveTest({1, 0});  // RIGHT along the turned x axis is world up
    ExpectNear(w.pos(), {0, kDt}, "turned a quarter");
}

// When MoveTest is called from FixedUpdate, the distance has to come from the physics step and not
// from the kDt used by the other tests.
TEST(MoveTest, FromThePhysicsStepUsesTheStepLength) {
    // Driven the way the knob does, from FixedUpdate.
    struct Driver : engine::Component {
        MovePlayer* p = nullptr;
        void FixedUpdate() override { p->MoveTest({1, 0}); }
    };
    WalkRoom w(2);
    w.character->AddComponent<Driver>()->p = w.player;
    // A frame of 0.02 s holds one physics step, so the driver calls MoveTest once and the
    // character moves 2 x 0.02 = 0.04.
    w.engine.Frame(0.02);
    ExpectNear(w.pos(), {2 * 0.02f, 0}, "one physics step");
}

// StartMove prepares a walk: facing, animation and isMoving. Sound and movement are left to
// MoveTest, which is why isMoving can be true here while isMusicPlay is still false.
TEST(StartMove, SetsDirectionAndAnimationWithoutFootstepsOrAStep) {
    WalkRoom w;
    w.Frame();
    w.player->StartMove(DIRECTION::LEFT);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::LEFT);
    EXPECT_EQ(w.anim().currentState(), "Left");
    EXPECT_TRUE(w.anim().GetBool("isMoving"));
    EXPECT_TRUE(w.player->isMoving);
    EXPECT_FALSE(w.player->isMusicPlay);
    EXPECT_FALSE(w.audio().isPlaying());
    ExpectNear(w.pos(), {0, 0}, "no step");
}

TEST(StopMove, EndsTheWalkAndStandsInTheLastDirection) {
    WalkRoom w;
    w.Frame();
    w.player->MoveTest({-1, 0});
    // Set by hand so that the check below proves StopMove clears a pending stop request; otherwise
    // the flag could simply have been false all along.
    w.player->startStoping = true;
    w.player->StopMove(true);
    EXPECT_FALSE(w.player->isMoving);
    EXPECT_FALSE(w.player->startStoping);
    EXPECT_FALSE(w.player->isMusicPlay);
    EXPECT_FALSE(w.audio().isPlaying());
    EXPECT_FALSE(w.anim().GetBool("isMoving"));
    EXPECT_TRUE(w.anim().isStopped());
    // The facing has to outlive the stop, since the standing pose is chosen by it.
    EXPECT_EQ(w.player->MyDirect, DIRECTION::LEFT);
    // The standing state is checked only after another frame has run, unlike the walking states,
    // which can be read right after the call.
    w.Frame();
    EXPECT_EQ(w.anim().currentState(), "LeftStand");
}

// The axis with the larger distance to the object decides the facing. For (5, 0.1) that is x,
// giving RIGHT; for (2, 2) neither is larger and the old facing stays. The player stands at the
// origin, so the object's position is also its offset.
TEST(StopMove, WhileViewingTurnsTowardsTheObject) {
    struct Case {
        Vector2 object;
        DIRECTION before, after;
    };
    const Case cases[] = {
        {{0, 3}, DIRECTION::FORWARD, DIRECTION::BACKWARD},
        {{-2, 0}, DIRECTION::RIGHT, DIRECTION::LEFT},
        {{0, -0.5f}, DIRECTION::LEFT, DIRECTION::FORWARD},
        {{2, 2}, DIRECTION::LEFT, DIRECTION::LEFT},  // exactly diagonal: unchanged
        {{5, 0.1f}, DIRECTION::FORWARD, DIRECTION::RIGHT},
    };
    for (const auto& c : cases) {
        WalkRoom w;
        auto* obj = w.engine.CreateObject("Cabinet");
        obj->transform.localPosition = {c.object.x, c.object.y, 0};
        w.Frame();
        w.player->MyDirect = c.before;
        // The viewing state is written directly instead of through ViewEvent, which would already
        // turn a standing character and hide what StopMove does.
        w.player->NowViewing = true;
        w.player->EventTrans = obj;
        w.player->StopMove(false);
        EXPECT_EQ(w.player->MyDirect, c.after) << c.object.x << ", " << c.object.y;
    }
}

TEST(ViewEvent, FacesWhenStandingAndOnlyRequestsAStopWhenWalking) {
    WalkRoom w;
    auto* obj = w.engine.CreateObject("Lamp");
    obj->transform.localPosition = {3, 0, 0};
    w.Frame();
    w.player->ViewEvent(obj);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::RIGHT);
    EXPECT_EQ(w.anim().currentState(), "Right");
    EXPECT_TRUE(w.player->NowViewing);
    // The stop request is raised even when the character stands and has already turned.
    EXPECT_TRUE(w.player->startStoping);

    WalkRoom walking;
    auto* lamp = walking.engine.CreateObject("Lamp");
    lamp->transform.localPosition = {3, 0, 0};
    walking.Frame();
    // Walking up while the lamp is to the right: a turn made too early would show as RIGHT instead
    // of BACKWARD.
    walking.player->MoveTest({0, 1});
    walking.player->ViewEvent(lamp);
    EXPECT_EQ(walking.player->MyDirect, DIRECTION::BACKWARD);
    EXPECT_TRUE(walking.player->startStoping);
    EXPECT_TRUE(walking.player->isMoving);
    walking.player->ExitEvent();
    EXPECT_FALSE(walking.player->NowViewing);
}

// The nodes lie at x = 0 and x = 0.5, so 0.25 is the tie and goes to NowNode. At -1 the distances
// are 1 and 1.5, and BeforeNode wins.
TEST(NearestNode, TheCloserOfTheLastTwoAndNowNodeOnATie) {
    struct Case {
        float x;
        bool before;  // expect BeforeNode
    };
    const Case cases[] = {{0.1f, true}, {0.25f, false}, {0.4f, false}, {-1, true}};
    for (const auto& c : cases) {
        WalkRoom w;
        Node* a = w.room.Add(0, 0);
        Node* b = w.room.Add(0.5f, 0);
        w.player->NowNode = a;
        // With BeforeNode empty there is nothing to compare, and NowNode is the answer.
        EXPECT_EQ(w.player->NearestNode(), a) << "no BeforeNode yet";
        w.player->BeforeNode = a;
        w.player->NowNode = b;
        w.Place(c.x, 0);
        EXPECT_EQ(w.player->NearestNode(), c.before ? a : b) << c.x;
    }
}

TEST(NodeContact, TracksTheLastTwoNodesEnteredAndIgnoresOthers) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    auto* other = w.engine.CreateObject("Prop");
    // The prop sits on the second node's place with a collider and a Node of its own, so its tag
    // is what has to keep it out of the tracking.
    other->tag = "Untagged";
    other->transform.localPosition = {0.5f, 0, 0};
    other->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
    other->AddComponent<Node>();
    w.engine.Frame(0.02);  // one physics step: the contacts of the start
    EXPECT_EQ(w.player->NowNode.Get(), w.node(0));
    EXPECT_FALSE(w.player->BeforeNode);
    w.player->MyDirect = DIRECTION::RIGHT;
    // 40 frames cover 40 x 2 / 60 = 1.33 units, and the third node is at x = 1. The contact with
    // node 0 happened before this loop and is not in the entered list.
    for (int i = 0; i < 40; ++i) {
        w.player->MoveTest({1, 0});
        w.Frame();
    }
    // 2 units a second for 40 frames: past the second node, onto the third.
    EXPECT_EQ(w.entered, (std::vector<Node*>{w.node(1), w.node(2)}));
    EXPECT_EQ(w.player->BeforeNode.Get(), w.node(1));
    EXPECT_EQ(w.player->NowNode.Get(), w.node(2));
}

// A fall has to end the stick's hold as well as the walk; a knob still marked as pressed would go
// on driving the character.
TEST(Fallen, ReleasesAHeldStickAndPlaysTheFall) {
    WalkRoom w;
    auto* stickObj = w.engine.CreateObject("Stick");
    auto* stick = stickObj->AddComponent<JoyStick>();
    auto* knobObj = w.engine.CreateObject("Knob", stickObj);
    auto* knob = knobObj->AddComponent<JoyPadKnob>();
    knob->ParentStick = stick;
    knob->isJoyStick = true;
    stick->Move_player = w.player;
    // The link from the player back to the stick gives Fallen a way to reach the knob and release
    // it.
    w.player->MyStick = stick;
    w.Frame();
    knob->isJoypadPressed0 = true;
    w.player->MoveTest({0, 0});
    w.player->Fallen();
    EXPECT_FALSE(knob->isJoypadPressed0);
    EXPECT_FALSE(w.player->isMoving);
    EXPECT_EQ(w.anim().currentState(), "Fallen");
    // StopMove's standing pose appears a frame after the stop, so the fall is checked again here
    // to show that no standing pose replaces it.
    w.Frame();
    EXPECT_EQ(w.anim().currentState(), "Fallen");
}

}  // namespace
