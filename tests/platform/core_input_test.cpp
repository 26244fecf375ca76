// Touch phases as scripts see them, frame by frame.
#include <gtest/gtest.h>

#include "platform/Input.h"

using engine::InputState;
using engine::TouchPhase;

namespace {

// Notes the first touch's phase for up to the given number of frames and stops when no touch is
// left. A result shorter than the count thus shows that the touch is gone.
std::vector<TouchPhase> Phases(InputState& in, int frames) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < frames; ++i) {
        in.BeginFrame();
        if (in.touchCount() == 0) break;
        out.push_back(in.GetTouch(0).phase);
    }
    return out;
}

TEST(Touches, PhasesAcrossFrames) {
    InputState in;
    // Events wait until BeginFrame, which turns them into the phases one frame sees.
    in.TouchDown(0, {10, 10});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchMove(0, {12, 10});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (engine::Vector2{2, 0}));
    in.TouchUp(0);
    // Three frames are asked for and one phase comes back: Ended lasts a single frame.
    EXPECT_EQ(Phases(in, 3), (std::vector<TouchPhase>{TouchPhase::Ended}));
}

TEST(Touches, ATapBetweenTwoFramesIsNotLost) {
    InputState in;
    // Down and up arrive before the same frame, so the release is held back until Began has been
    // seen for a frame.
    in.TouchDown(0, {5, 5});
    in.TouchUp(0);
    EXPECT_EQ(Phases(in, 3), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Touches, FocusLossCancelsFingersAndLiftsKeys) {
    InputState in;
    in.TouchDown(0, {5, 5});
    in.KeyDown(engine::Key::Space);
    in.BeginFrame();
    // Fingers end as Canceled, not Ended, so a script can tell a lost touch from a finished tap.
    // Keys still report a normal release.
    in.ReleaseAll();
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.GetKey(engine::Key::Space));
    EXPECT_TRUE(in.GetKeyUp(engine::Key::Space));
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// A controller plays through the keys its buttons are bound to, beside the keyboard.
class Pad : public ::testing::Test {
protected:
    void SetUp() override {
        // Two pad buttons are bound to Left on purpose, so that tests can hold one key from
        // several sources.
        engine::PadBindings b{};
        b[static_cast<size_t>(P::A)] = K::Space;
        b[static_cast<size_t>(P::DPadLeft)] = K::Left;
        b[static_cast<size_t>(P::StickLeft)] = K::Left;
        b[static_cast<size_t>(P::StickUp)] = K::Up;
        in.SetPadBindings(b);
    }
    using P = engine::PadButton;
    using K = engine::Key;
    InputState in;
};

TEST_F(Pad, AButtonHoldsItsKeyAndSaysTheControllerIsInUse) {
    EXPECT_EQ(in.lastDevice(), engine::InputDevice::Touch);
    in.PadDown(P::A);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(K::Space));
    EXPECT_TRUE(in.GetPadDown(P::A));
    EXPECT_FALSE(in.GetKeyboardKeyDown(K::Space));  // a recording writes the button, not the key
    EXPECT_EQ(in.lastDevice(), engine::InputDevice::Gamepad);
    in.PadUp(P::A);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(K::Space));
    EXPECT_FALSE(in.GetKey(K::Space));
    // The first touch hands the game back to the screen.
    in.TouchDown(0, {1, 1});
    // The device changes with the event itself, with no BeginFrame in between.
    EXPECT_EQ(in.lastDevice(), engine::InputDevice::Touch);
}

TEST_F(Pad, AKeyHeldTwiceLetsGoWhenTheLastHolderDoes) {
    // The d-pad, the stick and the keyboard all hold Left.
    in.PadDown(P::DPadLeft);
    in.PadStick({-0.9f, 0});
    in.KeyDown(K::Left);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(K::Left));
    in.PadUp(P::DPadLeft);
    in.KeyUp(K::Left);
    in.BeginFrame();
    // Two of the three holders let go in the same frame, yet the stick still counts, so neither a
    // release nor a new press is reported.
    EXPECT_TRUE(in.GetKey(K::Left));
    EXPECT_FALSE(in.GetKeyUp(K::Left));
    in.PadStick({0, 0});
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(K::Left));
    EXPECT_TRUE(in.GetKeyUp(K::Left));
}

TEST_F(Pad, TheStickPressesADirectionPastHalfwayAndLetsGoNearTheMiddle) {
    // The order matters, because 0.3 and 0.4 lie on either side of the release point and 0.49 and
    // 0.55 on either side of the press point. So 0.4 keeps a held key down, while 0.49 does not
    // press a released one.
    const std::vector<std::pair<float, bool>> pushes = {{0.3f, false}, {0.55f, true},  {0.4f, true},
                                                        {0.3f, false}, {0.49f, false}, {1.0f, true}};
    for (auto [y, held] : pushes) {
        in.PadStick({0, y});
        in.BeginFrame();
        EXPECT_EQ(in.GetKey(K::Up), held) << "stick at " << y;
        // The stick's own value is passed on unchanged; the thresholds affect only the key.
        EXPECT_EQ(in.padStick().y, y);
    }
}

TEST_F(Pad, FocusLossOrAnUnpluggedControllerLetsGoOfEverything) {
    in.PadDown(P::A);
    in.PadStick({0, 1});
    in.BeginFrame();
    in.ReleasePad();
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(K::Space));
    EXPECT_FALSE(in.GetKey(K::Up));
    EXPECT_TRUE(in.GetPadUp(P::A));
    EXPECT_EQ(in.padStick().y, 0);
    // The second half holds one key by pad and one by keyboard: ReleaseAll must drop both, where
    // ReleasePad was asked only about the controller.
    in.PadDown(P::A);
    in.KeyDown(K::Up);
    in.BeginFrame();
    in.ReleaseAll();
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(K::Space));
    EXPECT_FALSE(in.GetKey(K::Up));
}

}  // namespace
