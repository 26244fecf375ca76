#pragma once
// Smooth drawing of what the physics steps move. The steps come at their own
// rate (Engine::fixedDeltaTime), which is not the frame's: a frame may take
// no step or two, and an object moved only in the steps would be drawn
// moving by fits. An object with an InterpolatedMotion is drawn between its
// places before and after its last step, as far along as the time since that
// step reaches: its drawn path moves on evenly every frame, one step behind
// at most. Where it stands for the game (triggers, taps, the scripts) is
// never changed; only the drawing sees the place in between, and only while
// nothing outside the steps has moved it since (a teleport is drawn at once).
// The child has one, and so has the hand cursor steered over a picture.
#include <cmath>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class InterpolatedMotion : public Component {
public:
    void OnDisable() override { stepped_ = false; }

    // The engine, around every physics step.
    void BeforeStep() {
        before_ = transform().position();
        began_ = true;
    }
    void AfterStep() {
        after_ = transform().position();
        if (!began_) before_ = after_;  // came into being inside the step
        began_ = false;
        stepped_ = true;
    }
    // Where it is drawn when `fraction` (0 to 1) of a step has passed since
    // the last one: the rest of the last step still to come. Moved since by
    // more than a hair (a layout's rounding may rewrite its place), it is
    // drawn where it stands.
    Vector3 Drawn(float fraction) const {
        const Vector3 at = transform().position();
        constexpr float kHair = 1e-3f;
        if (!stepped_ || std::fabs(at.x - after_.x) > kHair || std::fabs(at.y - after_.y) > kHair ||
            std::fabs(at.z - after_.z) > kHair)
            return at;
        return at - (after_ - before_) * (1 - fraction);
    }

private:
    Vector3 before_{}, after_{};
    bool began_ = false, stepped_ = false;
};

}  // namespace engine
