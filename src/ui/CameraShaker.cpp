/*
 * Shakes the view with two routines that run side by side for the same duration, one driving the
 * virtual camera's noise gains and one moving this object. Both advance once per frame by the
 * frame's delta time and put things to rest when their loop ends. StartShake is the entry point,
 * and Start must have run before the noise part has any effect.
 */
#include "ui/CameraShaker.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/FollowCamera.h"

ENGINE_REGISTER(CameraShaker, engine::Component,
                .Field("ShakeDuration", &CameraShaker::ShakeDuration)
                    .Field("ShakeAmplitude", &CameraShaker::ShakeAmplitude)
                    .Field("ShakeFrequency", &CameraShaker::ShakeFrequency)
                    .Field("ShakeElapsedTime", &CameraShaker::ShakeElapsedTime)
                    .Field("virtualCamera", &CameraShaker::virtualCamera))

void CameraShaker::Awake() {
    Instance = this;
}

void CameraShaker::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraShaker::Start() {
    if (virtualCamera) virtualCameraNoise = &virtualCamera->noise;
}

engine::CameraNoise* CameraShaker::Noise() const {
    // The cached pointer points inside the camera object, so it is handed out only while the
    // camera reference holds. It is also null until Start has run.
    return virtualCamera ? virtualCameraNoise : nullptr;
}

void CameraShaker::StartShake(float duration, float magnitude) {
    engine().display().Vibrate();
    StartRoutine(NoiseShake(duration), "NoiseShake");
    StartRoutine(OffsetShake(duration, magnitude), "OffsetShake");
}

engine::Routine CameraShaker::NoiseShake(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Looked up again on every pass, since the camera can disappear while the routine waits
        // for the next frame.
        if (auto* noise = Noise()) {
            noise->amplitudeGain = ShakeAmplitude;
            noise->frequencyGain = ShakeFrequency;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The frequency keeps its shaking value; only the amplitude calms the view.
    if (auto* noise = Noise()) noise->amplitudeGain = 0;
}

// The offsets replace x and y rather than add to them: the shaker's object
// rests at local (0, 0).
engine::Routine CameraShaker::OffsetShake(float duration, float magnitude) {
    // Taken before the first jump: z is kept throughout, and the whole position is restored at the
    // end.
    const engine::Vector3 p = transform().localPosition;
    float elapsed = 0;
    while (elapsed < duration) {
        auto& e = engine();
        // With a magnitude of 0.5, x and y each land between -0.5 and 0.5, drawn afresh every
        // frame.
        transform().localPosition = {e.RandomRange(-1.f, 1.f) * magnitude,
                                     e.RandomRange(-1.f, 1.f) * magnitude, p.z};
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().localPosition = p;
}
