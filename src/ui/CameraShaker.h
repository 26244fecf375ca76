#pragma once
// Shakes the view: the follow rig's virtual camera shakes through its noise
// while this object jumps around its rest point, and the device vibrates.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class FollowCamera;
struct CameraNoise;
}  // namespace engine

class CameraShaker : public engine::Component {
public:
    static inline engine::Ref<CameraShaker> Instance;

    float ShakeDuration = 0.3f;   // kept for the scenes; nothing reads it
    float ShakeAmplitude = 1.2f;  // noise amplitude gain while shaking
    float ShakeFrequency = 2.0f;  // noise frequency gain while shaking
    float ShakeElapsedTime = 0;   // kept for the scenes; nothing reads it
    engine::Ref<engine::FollowCamera> virtualCamera;
    // The noise of virtualCamera, found on the first frame.
    engine::CameraNoise* virtualCameraNoise = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartShake(float duration, float magnitude);

private:
    engine::Routine NoiseShake(float duration);
    engine::Routine OffsetShake(float duration, float magnitude);
    // The noise, while the camera it belongs to still exists.
    engine::CameraNoise* Noise() const;
};
