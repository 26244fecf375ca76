// Camera shakes through the follow rig's noise and the shaker's own offset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/FollowCamera.h"
#include "ui/CameraShaker.h"

namespace {

// The shaker works through two channels, the rig's noise gains and its own local position, and the
// tests check them separately. Frames last 0.25 s, which floating point holds exactly, so frame
// counts come out exact.
class CameraShake : public ::testing::Test {
protected:
    std::vector<std::string> log;
    engine::Engine e{engine::EngineConfig{}};
    engine::FollowCamera* rig = nullptr;
    CameraShaker* shaker = nullptr;
    const engine::Vector3 rest{0, 0, -10};

    void SetUp() override {
        engine::Log::SetQuiet(true);
        // A vibration is observed as a log line. The sink captures this fixture, so TearDown must
        // remove it.
        engine::Log::SetSink([this](std::string_view l) { log.emplace_back(l); });
        rig = e.CreateObject("VirtualCamera")->AddComponent<engine::FollowCamera>();
        rig->noise.amplitudeGain = 0.3f;
        rig->noise.frequencyGain = 5;
        auto* obj = e.CreateObject("Shaker");
        obj->transform.localPosition = rest;
        shaker = obj->AddComponent<CameraShaker>();
        // Set before the first frame, by the end of which the shaker must point at the rig's own
        // noise and not at a copy. Otherwise the gains read below would never change.
        shaker->virtualCamera = rig;
        e.Frame(0.25);
        ASSERT_EQ(shaker->virtualCameraNoise, &rig->noise);
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    engine::Vector3 Position() const { return shaker->transform().localPosition; }
};

// Amplitude drops from 0.3 to 0, while the frequency stays at 5. Had the shaking values been
// applied, it would read 2.
TEST_F(CameraShake, AZeroLengthShakeVibratesAndOnlyCalmsTheNoise) {
    shaker->StartShake(0, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "vibrate"), 1);
    EXPECT_EQ(rig->noise.amplitudeGain, 0.f);
    EXPECT_EQ(rig->noise.frequencyGain, 5.f);
    EXPECT_EQ(Position().x, rest.x);
    EXPECT_EQ(Position().y, rest.y);
    EXPECT_EQ(Position().z, rest.z);
    e.Frame(0.25);
    EXPECT_EQ(Position().x, rest.x);
}

TEST_F(CameraShake, ShakesForItsDurationThenRestoresThePositionAndCalmsTheNoise) {
    shaker->StartShake(0.5f, 2);
    int displaced = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rig->noise.amplitudeGain, 1.2f);
        EXPECT_EQ(rig->noise.frequencyGain, 2.0f);
        const auto p = Position();
        EXPECT_LE(std::fabs(p.x), 2.f);
        EXPECT_LE(std::fabs(p.y), 2.f);
        EXPECT_EQ(p.z, rest.z);
        if (p.x != rest.x || p.y != rest.y) ++displaced;
        e.Frame(0.25);
    }
    EXPECT_EQ(displaced, 2);
    EXPECT_EQ(rig->noise.amplitudeGain, 0.f);
    EXPECT_EQ(rig->noise.frequencyGain, 2.0f) << "the frequency keeps its shaking value";
    EXPECT_EQ(Position().x, rest.x);
    EXPECT_EQ(Position().y, rest.y);
}

TEST_F(CameraShake, WithoutAVirtualCameraOnlyTheOffsetShakes) {
    auto* obj = e.CreateObject("Loose");
    auto* loose = obj->AddComponent<CameraShaker>();
    e.Frame(0.25);
    EXPECT_EQ(loose->virtualCameraNoise, nullptr);
    loose->StartShake(0.25f, 1);
    for (int i = 0; i < 3; ++i) e.Frame(0.25);
    EXPECT_EQ(obj->transform.localPosition.x, 0.f);
    EXPECT_EQ(rig->noise.amplitudeGain, 0.3f) << "another shaker's camera is left alone";
}

// The shake lasts four frames and six are run, so its end, which normally calms the noise, comes
// after the rig is gone. The position must still be restored.
TEST_F(CameraShake, ACameraDestroyedMidShakeIsLeftAlone) {
    shaker->StartShake(1, 1);
    e.Destroy(rig->gameObject());
    for (int i = 0; i < 6; ++i) e.Frame(0.25);
    EXPECT_EQ(Position().x, rest.x);
}

}  // namespace
