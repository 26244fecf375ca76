#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/anim/Animator.h"

using namespace engine;

namespace {

// Stands in for a sprite renderer: the animator reaches it only through the registry.
struct AnimTestPicture : Component {
    std::string sprite;
    Color color{1, 1, 1, 1};
    float glow = 0;
    bool lit = false;
    // Counters for calls that reach this component by name, so a test can tell one call from none
    // or from several.
    int ends = 0, steps = 0;
    // Optional hook that lets a test act from inside the clip's end call, while the animator is
    // still in the middle of its frame.
    std::function<void()> onEnd;
    void EndDark() {
        // Counted before the hook runs, so the hook sees 1 on the first call.
        ++ends;
        if (onEnd) onEnd();
    }
    void Step() { ++steps; }
};

}  // namespace

// Controller JSON refers to fields and operations by these strings. A name that differs here would
// no longer match the tracks, events and onEnd entries in the tests.
ENGINE_REGISTER(AnimTestPicture, Component,
                .Field("sprite", &AnimTestPicture::sprite)
                    .Field("color", &AnimTestPicture::color)
                    .Field("glow", &AnimTestPicture::glow)
                    .Field("lit", &AnimTestPicture::lit)
                    .Method("EndDark", &AnimTestPicture::EndDark)
                    .Method("Step", &AnimTestPicture::Step))

namespace {

constexpr double kFrame = 1.0 / 60;

// Bad JSON or a rejected controller throws from here, which gtest reports as a failure of the
// calling test.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    return ParseAnimatorController(nlohmann::json::parse(text), "test", "test.json", false);
}

// A walking character: standing and walking states per direction, a fall, a fade.
const char* kCharacter = R"({
  "default": "Forward",
  "parameters": {"isMoving": false, "Fall": "trigger"},
  "states": [
    {"name": "Forward", "loop": true, "tracks": [{"component": "AnimTestPicture", "sprites": ["fwd_stand"], "fps": 1}]},
    {"name": "ForwardWalk", "loop": true,
     "tracks": [{"component": "AnimTestPicture", "sprites": ["fwd_0", "fwd_1", "fwd_2", "fwd_3"], "fps": 6}]},
    {"name": "Left", "loop": true, "tracks": [{"component": "AnimTestPicture", "sprites": ["left_stand"], "fps": 1}]},
    {"name": "LeftWalk", "loop": true,
     "tracks": [{"component": "AnimTestPicture", "sprites": ["left_0", "left_1"], "fps": 6}]},
    {"name": "Fallen", "tracks": [{"component": "AnimTestPicture", "sprites": ["fall_0", "fall_1", "fall_2"], "fps": 10}],
     "onEnd": "EndDark"},
    {"name": "Lying", "loop": true, "tracks": [{"component": "AnimTestPicture", "sprites": ["lying"], "fps": 1}]}
  ],
  "transitions": [
    {"from": "Forward", "to": "ForwardWalk", "when": [{"bool": "isMoving", "is": true}]},
    {"from": "ForwardWalk", "to": "Forward", "when": [{"bool": "isMoving", "is": false}]},
    {"from": "Left", "to": "LeftWalk", "when": [{"bool": "isMoving", "is": true}]},
    {"from": "LeftWalk", "to": "Left", "when": [{"bool": "isMoving", "is": false}]},
    {"from": "any", "to": "Fallen", "when": [{"trigger": "Fall"}]},
    {"from": "Fallen", "to": "Lying", "atEnd": true}
  ]
})";

// The engine owns the object and its components; the pointers are borrowed from it. The animator
// starts without a controller, so each test sets its own.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        obj = engine.CreateObject("Player");
        // The picture sits on the animator's own object, which is where a track without a path
        // looks for its component.
        picture = obj->AddComponent<AnimTestPicture>();
        anim = obj->AddComponent<Animator>();
    }
    // The quiet flag is global to the log, so it is put back for the tests that follow.
    void TearDown() override { Log::SetQuiet(false); }
    // Passes a fixed time step instead of reading a clock, so 30 frames are half a second however
    // slowly the test runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    Engine engine{EngineConfig{}};
    GameObject* obj = nullptr;
    AnimTestPicture* picture = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndShowsItsFirstFrameOnTheFirstFrame) {
    anim->SetController(Controller(kCharacter));
    EXPECT_EQ(anim->currentState(), "Forward");
    Frames(1);
    EXPECT_EQ(picture->sprite, "fwd_stand");
}

TEST_F(AnimatorTest, BoolParameterSwitchesBetweenStandingAndWalking) {
    anim->SetController(Controller(kCharacter));
    anim->Play("Left");
    // No frame has run since Play, so Play itself must have written the sprite. The bool changes
    // below are checked only after a frame.
    EXPECT_EQ(picture->sprite, "left_stand") << "Play shows the state's first frame at once";
    anim->SetBool("isMoving", true);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "LeftWalk");
    EXPECT_EQ(picture->sprite, "left_0");
    anim->SetBool("isMoving", false);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Left");
    EXPECT_EQ(picture->sprite, "left_stand");
}

TEST_F(AnimatorTest, StopHoldsTheFrameUntilATransitionOrPlayMovesOn) {
    anim->SetController(Controller(kCharacter));
    anim->SetBool("isMoving", true);
    Frames(20);  // into the walk cycle
    std::string held = picture->sprite;
    double heldTime = anim->stateTime();
    anim->Stop();
    // Ten frames are 1/6 s, exactly the time one sprite lasts at 6 fps, so playback that had gone
    // on would show a different picture.
    Frames(10);
    EXPECT_EQ(picture->sprite, held);
    EXPECT_DOUBLE_EQ(anim->stateTime(), heldTime);
    // Walking on in the same direction (the bool is still set): Play resumes where it stood.
    anim->Play("ForwardWalk");
    EXPECT_FALSE(anim->isStopped());
    EXPECT_DOUBLE_EQ(anim->stateTime(), heldTime);
    // Stopping the walk: the bool's transition runs even though playback was stopped.
    anim->Stop();
    anim->SetBool("isMoving", false);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Forward");
    EXPECT_EQ(picture->sprite, "fwd_stand");
}

TEST_F(AnimatorTest, PlayingTheCurrentStateKeepsItGoingUnlessARestartIsAsked) {
    anim->SetController(Controller(kCharacter));
    // The bool has to be true, or the transition back to "Forward" would leave the walk on the
    // next frame.
    anim->SetBool("isMoving", true);
    anim->Play("ForwardWalk");
    Frames(15);
    double t = anim->stateTime();
    // Fifteen frames are 0.25 s. The bound also proves that the time kept below is not simply
    // zero.
    ASSERT_GT(t, 0.2);
    anim->Play("ForwardWalk");
    EXPECT_DOUBLE_EQ(anim->stateTime(), t);
    anim->Play("ForwardWalk", true);
    EXPECT_DOUBLE_EQ(anim->stateTime(), 0);
    EXPECT_EQ(picture->sprite, "fwd_0");
    // An unknown state is refused with false and leaves the current one playing.
    EXPECT_FALSE(anim->Play("Sideways"));
    EXPECT_EQ(anim->currentState(), "ForwardWalk");
}

TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionItFires) {
    anim->SetController(Controller(kCharacter));
    anim->SetTrigger("Fall");
    EXPECT_TRUE(anim->IsTriggerSet("Fall"));
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Fallen");
    EXPECT_FALSE(anim->IsTriggerSet("Fall"));
    // The fall has three sprites at 10 fps, so it lasts 0.3 s or 18 frames. Thirty frames are
    // enough to reach its end and the transition that follows.
    Frames(30);  // the fall ends, then "Lying" follows at its end
    EXPECT_EQ(anim->currentState(), "Lying");
    EXPECT_EQ(picture->sprite, "lying");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterTheStateAlreadyPlaying) {
    anim->SetController(Controller(kCharacter));
    anim->Play("Fallen");
    // Three frames in total make 0.05 s, far short of the 0.3 s fall, so the state cannot have
    // been left by reaching its end.
    Frames(2);
    double t = anim->stateTime();
    anim->SetTrigger("Fall");
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Fallen");
    EXPECT_GT(anim->stateTime(), t) << "the fall was not restarted";
    EXPECT_TRUE(anim->IsTriggerSet("Fall")) << "a trigger that fired nothing stays set";
}

// Setting a name the controller does not declare creates no parameter, and a declared bool cannot
// be set as a trigger.
TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
    anim->SetController(Controller(kCharacter));
    anim->SetBool("isRunning", true);
    anim->SetTrigger("isMoving");  // a bool, not a trigger
    EXPECT_FALSE(anim->GetBool("isRunning"));
    EXPECT_FALSE(anim->IsTriggerSet("isMoving"));
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Forward");
}

TEST_F(AnimatorTest, ClipEndCallsItsOperationExactlyOnce) {
    anim->SetController(Controller(R"({"states": [
        {"name": "Idle", "loop": true, "length": 1},
        {"name": "Dark", "length": 0.5, "onEnd": "EndDark"}]})"));
    anim->Play("Dark");
    // 29 frames are about 0.483 s, just short of the end. The next frame must count as 0.5 s even
    // though 1/60 has no exact binary value and the sum is rounded.
    Frames(29);
    EXPECT_EQ(picture->ends, 0);
    Frames(1);  // 30 frames = 0.5 s
    EXPECT_EQ(picture->ends, 1);
    EXPECT_TRUE(anim->isFinished());
    // Two more seconds, four times the clip's length, would show an end call that repeats.
    Frames(120);
    EXPECT_EQ(picture->ends, 1);
    anim->Play("Dark");  // a finished clip starts over
    Frames(30);
    EXPECT_EQ(picture->ends, 2);
}

TEST_F(AnimatorTest, ClipEndMayPlayAnotherState) {
    anim->SetController(Controller(R"({"states": [
        {"name": "Dark", "length": 0.1, "onEnd": "EndDark"},
        {"name": "Bright", "length": 0.1, "onEnd": "EndDark"}]})"));
    picture->onEnd = [&] {
        // Both states call EndDark, so the count limits the switch to the first call. Without it,
        // the end of "Bright" would ask for "Bright" again.
        if (picture->ends == 1) anim->Play("Bright");
    };
    anim->Play("Dark");
    Frames(6);
    EXPECT_EQ(anim->currentState(), "Bright");
    // The state chosen inside the end call must survive it: the animator may not mark the new clip
    // as finished on behalf of the old one.
    EXPECT_FALSE(anim->isFinished());
    Frames(6);
    EXPECT_EQ(picture->ends, 2);
}

TEST_F(AnimatorTest, ClipEndReachesTheParentsScriptWhenTheObjectHasNone) {
    // The new object is a child of the one that holds the picture and has no picture itself, so
    // the end call has to be passed up to the parent.
    auto* overlay = engine.CreateObject("Overlay", obj);
    auto* child = overlay->AddComponent<Animator>();
    child->SetController(Controller(R"({"states": [{"name": "Dark", "length": 0.05, "onEnd": "EndDark"}]})"));
    Frames(5);
    EXPECT_EQ(picture->ends, 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfTheClip) {
    anim->SetController(Controller(R"({"states": [
        {"name": "Walk", "loop": true, "length": 0.5, "events": [{"time": 0, "call": "Step"}, {"time": 0.25, "call": "Step"}]}]})"));
    // 59 frames are about 0.983 s. The events fall at 0, 0.25, 0.5 and 0.75 s, which makes four
    // calls; frame 60 reaches 1 s and adds the fifth.
    Frames(59);  // nearly two passes of 0.5 s
    EXPECT_EQ(picture->steps, 4);
    Frames(1);  // the third pass begins with its event at 0
    EXPECT_EQ(picture->steps, 5);
}

TEST_F(AnimatorTest, SpeedScalesTime) {
    anim->SetController(Controller(R"({"states": [{"name": "Dark", "length": 1, "onEnd": "EndDark"}]})"));
    anim->speed = 2;
    // Half a second at double speed covers the full clip of 1 s.
    Frames(30);
    EXPECT_EQ(picture->ends, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    anim->SetController(Controller(R"({"states": [{"name": "Dark", "length": 0.1, "onEnd": "EndDark"}]})"));
    anim->SetEnabled(false);
    // The clip needs six frames, so twenty would have ended it if a disabled animator still
    // advanced.
    Frames(20);
    EXPECT_EQ(picture->ends, 0);
    anim->SetEnabled(true);
    Frames(6);
    EXPECT_EQ(picture->ends, 1);
}

// Frame timing -----------------------------------------------------------------------------

struct FrameCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    bool loop;
    int frames;  // of the clip
    double fps;
    int gameFrames;  // at 60 per second
    std::string expected;
};

// Adds the parameter to the existing fixture, so the cases run with the same engine, object and
// components as the other tests.
class AnimatorFrameTiming : public AnimatorTest, public ::testing::WithParamInterface<FrameCase> {};

// The sprite index is seconds times fps, rounded down, then wrapped for a loop or held at the last
// sprite otherwise. For 55 frames at 6 fps this is 5.5, so 5, which wraps to 1 in a loop of four.
TEST_P(AnimatorFrameTiming, ShowsTheFrameForTheTimePlayed) {
    const FrameCase& c = GetParam();
    nlohmann::json sprites = nlohmann::json::array();
    // Sprites are named after their index, so the name shown tells which one was chosen.
    for (int i = 0; i < c.frames; ++i) sprites.push_back("f" + std::to_string(i));
    // The braces matter: the outer pair around the track makes "tracks" a list, here with a single
    // object in it.
    nlohmann::json state = {
        {"name", "S"},
        {"loop", c.loop},
        {"tracks", {{{"component", "AnimTestPicture"}, {"sprites", sprites}, {"fps", c.fps}}}}};
    anim->SetController(ParseAnimatorController({{"states", {state}}}, "t", "t.json", false));
    Frames(c.gameFrames);
    EXPECT_EQ(picture->sprite, c.expected);
}

// The cases sit on both sides of the borders. Nine frames still show the first sprite and ten show
// the second; 40 frames give index 4, which a loop of four wraps to 0 and a clamped clip holds at
// 3. Times that fall exactly on a border also catch a rounded sum that lands just below it.
INSTANTIATE_TEST_SUITE_P(
    Frames, AnimatorFrameTiming,
    ::testing::Values(FrameCase{"first_frame", true, 4, 6, 1, "f0"},
                      FrameCase{"just_before_second", true, 4, 6, 9, "f0"},  // 0.15 s
                      FrameCase{"exactly_second", true, 4, 6, 10, "f1"},     // 1/6 s
                      FrameCase{"half_second", true, 4, 6, 30, "f3"},
                      FrameCase{"loop_wraps", true, 4, 6, 40, "f0"},  // 4/6 s: back to the start
                      FrameCase{"loop_second_pass", true, 4, 6, 55, "f1"},
                      FrameCase{"clamp_holds_last", false, 4, 6, 40, "f3"},
                      FrameCase{"clamp_long_after", false, 4, 6, 600, "f3"},
                      FrameCase{"fast_clip", true, 3, 30, 5, "f2"},  // 5/60 s at 30 fps: frame 2
                      FrameCase{"single_frame", true, 1, 1, 100, "f0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Property tracks ---------------------------------------------------------------------------

TEST_F(AnimatorTest, ColourKeysBlendLinearlyAndHoldTheirLastValue) {
    // No length is given, so the clip lasts until its last key at 1 s. Alpha falls from 1 to 0 in
    // that time and is therefore 1 minus the time played.
    anim->SetController(Controller(R"({"states": [{"name": "Bright", "onEnd": "EndDark", "tracks": [
        {"component": "AnimTestPicture", "field": "color", "keys": [[0, [0, 0, 0, 1]], [1, [0, 0, 0, 0]]]}]}]})"));
    Frames(1);
    EXPECT_NEAR(picture->color.a, 1 - kFrame, 1e-5);
    Frames(14);  // 0.25 s
    EXPECT_NEAR(picture->color.a, 0.75, 1e-5);
    EXPECT_EQ(picture->color.r, 0);
    Frames(15);
    EXPECT_NEAR(picture->color.a, 0.5, 1e-5);
    // 90 frames have now run, half a second past the end, so this checks the held last value and
    // the single end call.
    Frames(60);
    EXPECT_FLOAT_EQ(picture->color.a, 0);
    EXPECT_EQ(picture->ends, 1);
    // A finished clip leaves the field to the scripts.
    picture->color.a = 0.3f;
    Frames(5);
    EXPECT_FLOAT_EQ(picture->color.a, 0.3f);
}

TEST_F(AnimatorTest, NumberKeysBlendBetweenTheirNeighbours) {
    // Glow rises from 0 to 2 and falls back, so 0.25 s and 0.75 s both lie halfway along a slope
    // and give 1.
    anim->SetController(Controller(R"({"states": [{"name": "Pulse", "loop": true, "tracks": [
        {"component": "AnimTestPicture", "field": "glow", "keys": [[0, 0], [0.5, 2], [1, 0]]}]}]})"));
    Frames(15);
    EXPECT_NEAR(picture->glow, 1, 1e-4);
    Frames(30);  // 0.75 s
    EXPECT_NEAR(picture->glow, 1, 1e-4);
    Frames(15);  // 1 s: wrapped to the start
    EXPECT_NEAR(picture->glow, 0, 1e-4);
}

TEST_F(AnimatorTest, FlagKeysStepWithoutBlending) {
    // A flag keeps its key's value until the next key's time, so it turns on at 0.5 s, on frame
    // 30. The last key changes nothing in the value but makes the loop 1 s long.
    anim->SetController(Controller(R"({"states": [{"name": "Blink", "loop": true, "tracks": [
        {"component": "AnimTestPicture", "field": "lit", "keys": [[0, false], [0.5, true], [1, true]]}]}]})"));
    Frames(29);
    EXPECT_FALSE(picture->lit);
    Frames(1);
    EXPECT_TRUE(picture->lit);
}

TEST_F(AnimatorTest, TrackOnAChildObjectByPath) {
    // The path is relative to the animator's object. The parent has a picture of the same type,
    // which must stay untouched.
    auto* body = engine.CreateObject("Body", obj);
    auto* bodyPicture = body->AddComponent<AnimTestPicture>();
    anim->SetController(Controller(R"({"states": [{"name": "S", "loop": true, "tracks": [
        {"component": "AnimTestPicture", "path": "Body", "sprites": ["body_0"], "fps": 1}]}]})"));
    Frames(1);
    EXPECT_EQ(bodyPicture->sprite, "body_0");
    EXPECT_EQ(picture->sprite, "");
}

TEST_F(AnimatorTest, MissingTargetWarnsOnceAndPlaysOn) {
    std::vector<std::string> lines;
    // The sink receives the warnings although SetUp made the log quiet.
    Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    anim->SetController(Controller(R"({"states": [{"name": "S", "length": 0.5, "onEnd": "EndDark", "tracks": [
        {"component": "Nothing", "sprites": ["a", "b"], "fps": 4}]}]})"));
    // The track is due on many frames before the clip ends at 0.5 s, yet one warning is allowed,
    // and the end call must still come.
    Frames(40);
    // Removed before the checks, because a failed ASSERT returns at once and would leave a global
    // sink writing to a destroyed vector.
    Log::SetSink(nullptr);
    EXPECT_EQ(picture->ends, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("has no Nothing"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Player"), std::string::npos) << lines[0];
}

}  // namespace
