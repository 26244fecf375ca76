// Touch phases as scripts see them, frame by frame.
#include <gtest/gtest.h>

#include "platform/Input.h"

using engine::InputState;
using engine::TouchPhase;

namespace {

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
    EXPECT_EQ(Phases(in, 3), (std::vector<TouchPhase>{TouchPhase::Ended}));
}

TEST(Touches, ATapBetweenTwoFramesIsNotLost) {
    InputState in;
    in.TouchDown(0, {5, 5});
    in.TouchUp(0);
    EXPECT_EQ(Phases(in, 3), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Touches, FocusLossCancelsFingersAndLiftsKeys) {
    InputState in;
    in.TouchDown(0, {5, 5});
    in.KeyDown(engine::Key::Space);
    in.BeginFrame();
    in.ReleaseAll();
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.GetKey(engine::Key::Space));
    EXPECT_TRUE(in.GetKeyUp(engine::Key::Space));
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
