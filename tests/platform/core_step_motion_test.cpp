// Movers the physics steps carry are drawn moving evenly frame by frame,
// though 1/60 s frames take a 1/50 s step in five frames of six.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/StepMotion.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kSpeed = 3.0f;  // units a second

struct StepMover : engine::Component {
    void FixedUpdate() override { transform().Translate({kSpeed * engine::Time::deltaTime(), 0, 0}); }
};

class StepMotion : public ::testing::Test {
protected:
    void SetUp() override {
        mover = engine.CreateObject("Mover");
        mover->AddComponent<StepMover>();
        mover->AddComponent<engine::InterpolatedMotion>();
        plain = engine.CreateObject("Plain");
        plain->AddComponent<StepMover>();
        engine.Frame(kFrame);  // no step yet
        engine.Frame(kFrame);  // the first
    }
    // How far each object is drawn to move in each of `frames` frames.
    std::vector<float> Moves(engine::GameObject* obj, int frames) {
        std::vector<float> out;
        float last = engine.DrawnPosition(*obj).x;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            const float now = engine.DrawnPosition(*obj).x;
            out.push_back(now - last);
            last = now;
        }
        return out;
    }
    engine::Engine engine{engine::EngineConfig{}};
    engine::GameObject* mover = nullptr;
    engine::GameObject* plain = nullptr;
};

TEST_F(StepMotion, AMoverIsDrawnMovingTheSameEveryFrame) {
    const float even = kSpeed / 60;
    for (float m : Moves(mover, 30)) EXPECT_NEAR(m, even, 1e-4f);
    // Without it, the object is drawn where the steps put it: by fits.
    const auto fits = Moves(plain, 30);
    EXPECT_NEAR(*std::min_element(fits.begin(), fits.end()), 0, 1e-6f);
    EXPECT_NEAR(*std::max_element(fits.begin(), fits.end()), kSpeed * 0.02f, 1e-4f);
}

TEST_F(StepMotion, OnlyTheDrawingSeesThePlaceBetweenSteps) {
    Moves(mover, 4);
    const engine::Vector3 stands = mover->transform.position();
    const engine::Vector3 drawn = engine.DrawnPosition(*mover);
    const float plainAt = plain->transform.position().x;
    ASSERT_LT(drawn.x, stands.x) << "drawn at most a step behind";
    EXPECT_GT(drawn.x, stands.x - kSpeed * 0.02f - 1e-4f);
    {
        engine::Engine::DrawnPlaces whileDrawn(engine);
        EXPECT_FLOAT_EQ(mover->transform.position().x, drawn.x);
        EXPECT_FLOAT_EQ(plain->transform.position().x, plainAt) << "what has no InterpolatedMotion stays";
    }
    EXPECT_FLOAT_EQ(mover->transform.position().x, stands.x) << "the game's place comes back";
}

TEST_F(StepMotion, AMoveOutsideTheStepsIsDrawnAtOnce) {
    Moves(mover, 4);
    mover->transform.SetPosition({-5, 2, 0});  // a teleport between steps
    EXPECT_FLOAT_EQ(engine.DrawnPosition(*mover).x, -5);
    // A mover that was away (inactive) comes back drawn where it stands.
    engine.Frame(kFrame);
    mover->SetActive(false);
    engine.Frame(kFrame);
    mover->transform.SetPosition({1, 1, 0});
    mover->SetActive(true);
    EXPECT_FLOAT_EQ(engine.DrawnPosition(*mover).x, 1);
}

}  // namespace
