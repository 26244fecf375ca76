#pragma once
// A virtual camera of the follow rig: it chases `Follow` (with optional
// damping), carries the lens size the main camera should use, and can shake
// the view with smooth noise while the noise gains are above zero. The live
// virtual camera with the highest priority places the main camera after all
// per-frame updates.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {

class Camera;

// Shake settings of a virtual camera; the gains scale a base profile.
struct CameraNoise {
    float amplitudeGain = 0;  // 0: no shake
    float frequencyGain = 1;
    float amplitude = 0.1f;  // world units at gain 1
    float frequency = 4;     // cycles per second at gain 1
};

class FollowCamera : public Component {
public:
    Ref<GameObject> Follow;
    float lensOrthographicSize = 5.625f;
    Vector2 followOffset{};
    float damping = 0;  // seconds to close most of the distance; 0 snaps
    int priority = 10;
    CameraNoise noise;
    // The room's extent in world units: with a size above zero the view never
    // shows beyond it (a room smaller than the view is centred in it).
    Vector2 boundsCenter{};
    Vector2 boundsSize{};

    // The virtual camera driving the main camera now, if any.
    static FollowCamera* Active();

    // The view position this frame: the chased point plus the shake.
    Vector3 viewPosition() const { return viewPosition_; }
    Vector2 shakeOffset() const { return shake_; }

    void Start() override;
    void LateUpdate() override;
    // Moves toward the target and advances the noise by dt, then places `camera`.
    void Step(float dt, Camera* camera);

private:
    // `p` moved so that a view of half-size `half` around it stays in the bounds.
    Vector2 Confine(Vector2 p, Vector2 half) const;

    Vector3 viewPosition_{};
    Vector2 shake_{};
    double noiseTime_ = 0;
    bool placed_ = false;
};

// Smooth noise in -1..1 (value noise with eased steps); the channel picks an
// independent sequence.
float SmoothNoise(double t, int channel);

}  // namespace engine
