// The first game's scripted walk with the real character template: its four
// legs, where it ends, the tutorial text it opens, and the end of the
// tutorial; and the small fall trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/OnlyTxtUI.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "movement/TestFallen.h"
#include "movement/TestTutoEvent.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/BlindAnimation.h"

namespace {

using nlohmann::json;

// Nothing reads this array. It is kept for its references to the type info of four component
// types, which scene JSON can name only as strings.
[[maybe_unused]] const std::type_info* const kLinked[] = {&typeid(engine::Image), &typeid(engine::Canvas),
                                                          &typeid(engine::Button), &typeid(engine::Animator)};

// One frame at 60 per second. The turn times in the walk test may be off by two of these.
constexpr double kFrame = 1.0 / 60;

json Rect() {
    return {{"type", "RectTransform"}};
}

// Each test starts from a freshly built scene with the player already initialised. The raw
// pointers are looked up in that scene and never deleted here.
class TutorialWalk : public ::testing::Test {
protected:
    GameTestEnv env;
    GamePlayer* player = nullptr;
    MovePlayer* character = nullptr;
    TestTutoEvent* tutorial = nullptr;
    OnlyTxtUI* overlay = nullptr;
    engine::GameObject* joystick = nullptr;

    void SetUp() override {
        // One text with one sentence in one language. That is why the walk test needs two GoToNext
        // calls: one to complete the sentence, one to go past it.
        json tutoText = {{"languages", {{{"values", {"walk like this"}}}}}};
        json overlayJson = {{"name", "Overlay"},
                            {"components",
                             {Rect(),
                              {{"type", "OnlyTxtUI"},
                               {"fields", {{"MyTexts", {tutoText}}, {"OtherUIs", {"Screen/Joystick"}}}}}}}};
        json blind = {{"name", "Blind"},
                      {"components",
                       {Rect(), {{"type", "BlindAnimation"}, {"fields", {{"MyUIS", {"Screen/Joystick"}}}}}}}};
        json screen = {{"name", "Screen"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children", json::array({json{{"name", "Joystick"}, {"components", {Rect()}}},
                                                 overlayJson, blind})}};
        env.Build({PlayerObject(), screen,
                   json{{"name", "Tutorial"}, {"components", {{{"type", "TestTutoEvent"}}}}},
                   json{{"name", "Pit"}, {"components", {{{"type", "TestFallen"}}}}}});
        GameFramework::g_kFramework().Initialize();
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->Initialize();  // the real character template, as an episode scene does
        env.Frames(1);
        character = player->InPlayer.As<MovePlayer>().Get();
        tutorial = TestTutoEvent::Instance.Get();
        overlay = OnlyTxtUI::Instance.Get();
        joystick = env.engine->FindByPath("Screen/Joystick");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use these
        // pointers without checking them again.
        ASSERT_TRUE(character && tutorial && overlay && joystick && BlindAnimation::Instance);
        ASSERT_GT(character->MoveSpeed, 0.f) << "the character template walks";
        // MoveSpeed is in units per second, so a speed of 3 would give a step of 0.05. The
        // tolerances below are multiples of this step, and a zero speed would shrink them to
        // nothing.
        kStep = character->MoveSpeed / 60;
    }
    engine::Vector2 Pos() const { return character->transform().position().xy(); }
    float kStep = 0;  // one frame's walk at the template's speed
};

// The direction is already set before the walk starts. Positions are compared exactly because a
// standing character must not drift at all in half a second.
TEST_F(TutorialWalk, CreatedFacingDownAndStill) {
    EXPECT_FALSE(tutorial->moving());
    EXPECT_EQ(tutorial->direction(), (engine::Vector2{0, -1}));
    const engine::Vector2 start = Pos();
    env.Frames(30);
    EXPECT_EQ(Pos(), start) << "nothing walks before the tutorial starts";
}

TEST_F(TutorialWalk, WalksDownLeftRightUpAndEndsNearTheStartFacingUp) {
    struct Leg {
        engine::Vector2 dir;
        double seconds;
    };
    // The legs cancel out: 1.5 s down against 1.5 s up, and 1 s left against 1 s right. This is
    // why the walk must end near its start, after about 5 s.
    const Leg legs[] = {{{0, -1}, 1.5}, {{-1, 0}, 1.0}, {{1, 0}, 1.0}, {{0, 1}, 1.5}};

    const engine::Vector2 start = Pos();
    const double t0 = env.engine->time();
    BlindAnimation::Instance->StartTuto();
    EXPECT_FALSE(joystick->activeSelf());
    BlindAnimation::Instance->EndTuto();  // what the "Tuto" clip calls at its end
    // Fatal, because the loop below would not run a single pass if the walk had not begun.
    ASSERT_TRUE(tutorial->moving());

    // Per frame: the step the character took and when the direction changed.
    std::vector<engine::Vector2> travelled(1);
    std::vector<double> turns;
    engine::Vector2 dir = tutorial->direction(), before = Pos();
    size_t leg = 0;
    // The cap is 360 frames, or 6 s, a second more than the whole walk. A walk that never ends
    // leaves the loop here and then fails the moving() check.
    for (int i = 0; i < 6 * 60 && tutorial->moving(); ++i) {
        env.Frames(1);
        // The frame's step comes before its routines, so it still goes the
        // way the frame started with.
        const engine::Vector2 step = Pos() - before;
        before = Pos();
        if (step.x != 0 || step.y != 0) {
            // An extra leg is recorded as a failure, and the break then keeps the index inside the
            // table.
            EXPECT_LT(leg, std::size(legs));
            if (leg >= std::size(legs)) break;
            EXPECT_NEAR(step.x, legs[leg].dir.x * kStep, 1e-4) << "leg " << leg;
            EXPECT_NEAR(step.y, legs[leg].dir.y * kStep, 1e-4) << "leg " << leg;
            travelled.back() = travelled.back() + step;
        }
        // The step was added above, before the turn is noticed, so it counts for the leg that is
        // ending. Each turn opens a new distance entry, so three turns leave four entries.
        if (tutorial->direction() != dir) {
            dir = tutorial->direction();
            turns.push_back(env.engine->time() - t0);
            travelled.emplace_back();
            ++leg;
        }
    }
    ASSERT_FALSE(tutorial->moving());
    ASSERT_EQ(turns.size(), 3u);
    double at = 0;
    for (size_t k = 0; k < 3; ++k) {
        // Waits add up, so the turns are due at 1.5, 2.5 and 3.5 s after the start.
        at += legs[k].seconds;
        EXPECT_NEAR(turns[k], at, 2 * kFrame) << "turn " << k << " comes when its leg's wait is over";
    }
    ASSERT_EQ(travelled.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        // Each leg runs along one axis, so the sum of the absolute parts is its length. Three
        // steps of slack cover waits that end a frame early or late.
        const float d = std::abs(travelled[k].x) + std::abs(travelled[k].y);
        EXPECT_NEAR(d, character->MoveSpeed * legs[k].seconds, 3 * kStep) << "leg " << k;
    }
    EXPECT_LT(engine::Vector2::Distance(Pos(), start), 4 * kStep) << "back near where it started";
    EXPECT_EQ(character->MyDirect, DIRECTION::BACKWARD);
    EXPECT_FALSE(character->isMoving);
    EXPECT_EQ(player->mk_placeData, 1);

    // The walk's end opens the tutorial text; reading it ends the tutorial.
    EXPECT_TRUE(overlay->nowView());
    EXPECT_EQ(overlay->nowValueNum(), OnlyTxtUI::kTutorialText);
    EXPECT_FALSE(joystick->activeSelf());
    const engine::Vector2 stopped = Pos();
    env.Frames(30);
    EXPECT_EQ(Pos(), stopped) << "the character stands while the text shows";
    overlay->GoToNext();  // complete the sentence
    overlay->GoToNext();  // past the last one
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->enabled());
    EXPECT_TRUE(player->tuToClear);
    EXPECT_TRUE(joystick->activeSelf()) << "the fade's list gives the controls back";
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

// EndTuto must also work when StartTutoMove was never called.
TEST_F(TutorialWalk, EndingWhileTheCharacterStandsHidesTheWalk) {
    const engine::Vector2 start = Pos();
    tutorial->EndTuto();
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->moving());
    EXPECT_TRUE(player->tuToClear);
    EXPECT_FALSE(character->isMoving);
    env.Frames(10);
    EXPECT_EQ(Pos(), start);
}

TEST_F(TutorialWalk, EndingMidWalkStopsTheCharacterAndTheLegs) {
    tutorial->StartTutoMove();
    // Half a second lies well inside the first leg of 1.5 s, so the character is still walking
    // down when the tutorial is ended.
    env.Frames(30);
    tutorial->EndTuto();
    const engine::Vector2 at = Pos();
    // Six seconds outlast the full walk, so a leftover leg would have moved the character or
    // opened the text by now.
    env.Frames(6 * 60);
    EXPECT_EQ(Pos(), at);
    EXPECT_FALSE(character->isMoving);
    EXPECT_FALSE(overlay->nowView()) << "the ended walk's later legs never run";
}

TEST_F(TutorialWalk, TheFallTriggerDropsTheCharacter) {
    auto* fall = env.engine->FindByPath("Pit")->GetComponent<TestFallen>();
    ASSERT_NE(fall, nullptr);
    ASSERT_TRUE(fall->CallMethod("Fall")) << "scenes bind Fall by name";
    // No frame runs after the call, so the animator must have entered the state during Fall
    // itself.
    EXPECT_EQ(character->MyAnim->currentState(), "Fallen");
}

}  // namespace
