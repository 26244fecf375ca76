// UI element shakes: how many frames an element is displaced, how far, and
// that it always comes back to where it rested.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "ui/UIShaker.h"

namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

TEST(UIShakerShake, MovesWithinTheRadiusWhileTheTimerIsWithinTheDurationThenRests) {
    struct Case {
        float duration;
        int displacedFrames;  // at 0.25 s frames: the timer runs 0, 0.25, 0.5, ... while <= duration
    };
    const engine::Vector3 rest{3, 4, 2};
    for (auto c : {Case{0, 1}, Case{0.25f, 2}, Case{0.5f, 3}, Case{0.6f, 3}}) {
        SCOPED_TRACE(c.duration);
        engine::Engine e{engine::EngineConfig{}};
        auto* obj = e.CreateObject("Pad");
        obj->transform.localPosition = rest;
        auto* shaker = obj->AddComponent<UIShaker>();
        shaker->ShakeAmount = 2;
        shaker->ShakeDuration = c.duration;
        e.Frame(0.25);
        EXPECT_EQ(Distance(shaker->originPos, rest), 0.f);

        shaker->StartShake();
        int displaced = 0;
        for (int frame = 0; frame < 8; ++frame) {
            const auto p = obj->transform.localPosition;
            if (Distance(p, rest) > 0) {
                ++displaced;
                EXPECT_LE(Distance(p, rest), 2.f + 1e-5f);
                EXPECT_EQ(p.z, rest.z);
            }
            e.Frame(0.25);
        }
        EXPECT_EQ(displaced, c.displacedFrames);
        EXPECT_EQ(Distance(obj->transform.localPosition, rest), 0.f);
    }
}

// An element resting at `rest` whose shake has just begun (one frame in).
struct Shaking {
    Shaking(engine::Vector3 rest, float amount, float duration) {
        obj->transform.localPosition = rest;
        shaker->ShakeAmount = amount;
        shaker->ShakeDuration = duration;
        e.Frame(0.25);
        shaker->StartShake();
        e.Frame(0.25);
    }
    engine::Engine e{engine::EngineConfig{}};
    engine::GameObject* obj = e.CreateObject("Pad");
    UIShaker* shaker = obj->AddComponent<UIShaker>();
};

TEST(UIShakerShake, TwoOverlappingShakesBothEndAtTheRestPosition) {
    Shaking s({1, 1, 0}, 1, 0.5f);
    s.shaker->StartRoutine(s.shaker->Shake(3, 0.25f));  // the password pad's own call
    for (int i = 0; i < 6; ++i) s.e.Frame(0.25);
    EXPECT_EQ(Distance(s.obj->transform.localPosition, {1, 1, 0}), 0.f);
}

// The password pad hidden in the middle of its wrong-code shake comes back
// where it rested the next time it is shown.
TEST(UIShakerShake, HidingTheElementMidShakePutsItBackAtRest) {
    Shaking s({5, 5, 0}, 2, 1);
    s.obj->SetActive(false);
    EXPECT_EQ(Distance(s.obj->transform.localPosition, {5, 5, 0}), 0.f);
    s.obj->SetActive(true);
    for (int i = 0; i < 3; ++i) s.e.Frame(0.25);
    EXPECT_EQ(Distance(s.obj->transform.localPosition, {5, 5, 0}), 0.f);
}

}  // namespace
