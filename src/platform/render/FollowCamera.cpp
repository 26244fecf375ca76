/*
 * Moves the winning follow camera toward its target, adds shake, and writes the result to the main
 * camera. LateUpdate runs Step only on the camera that Active picks and leaves the others as they
 * were. Step keeps a fixed order: the goal, its confinement to the bounds, damping, then shake.
 */
#include "platform/render/FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"

namespace engine {

namespace {
float Lattice(std::int64_t i, int channel) {
    auto h = static_cast<std::uint32_t>(i * 374761393 + channel * 668265263);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.f;
}
}  // namespace

float SmoothNoise(double t, int channel) {
    // floor rather than a plain cast, so that f is not negative when t is: t = -0.25 gives i = -1
    // and f = 0.75.
    double base = std::floor(t);
    auto i = static_cast<std::int64_t>(base);
    auto f = static_cast<float>(t - base);
    // Flat at both ends, so neighbouring steps join without a kink; f = 0.25 gives 0.15625.
    float s = f * f * (3 - 2 * f);
    return Lattice(i, channel) + (Lattice(i + 1, channel) - Lattice(i, channel)) * s;
}

FollowCamera* FollowCamera::Active() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    FollowCamera* best = nullptr;
    for (Component* c : e->ComponentsOf<FollowCamera>())
        if (auto* f = static_cast<FollowCamera*>(c);
            f->isActiveAndEnabled() && (!best || f->priority > best->priority))
            best = f;
    return best;
}

void FollowCamera::Start() {
    viewPosition_ = transform().position();
}

void FollowCamera::LateUpdate() {
    if (Active() != this) return;
    Step(engine().deltaTime(), Camera::Main());
}

Vector2 FollowCamera::Confine(Vector2 p, Vector2 half) const {
    auto axis = [](float v, float centre, float extent, float h) {
        // A 30-unit room centred on 0 with h = 10 gives -5..5, so 8 becomes 5. A 16-unit room
        // gives lo = 2 and hi = -2, which std::clamp does not allow, so the centre is used.
        float lo = centre - extent * 0.5f + h, hi = centre + extent * 0.5f - h;
        return lo > hi ? centre : std::clamp(v, lo, hi);
    };
    return {axis(p.x, boundsCenter.x, boundsSize.x, half.x), axis(p.y, boundsCenter.y, boundsSize.y, half.y)};
}

void FollowCamera::Step(float dt, Camera* camera) {
    Vector3 here = transform().position();
    if (GameObject* target = Follow.Get()) {
        // Where the target is drawn, so that a mover the steps carry
        // (StepMotion.h) keeps its place on the screen.
        Vector3 t = engine().DrawnPosition(*target);
        Vector3 goal{t.x + followOffset.x, t.y + followOffset.y, here.z};
        if (camera && boundsSize.x > 0 && boundsSize.y > 0) {
            // The size the camera will have after this step, as the lens size is copied to it only
            // at the end.
            float size = lensOrthographicSize > 0 ? lensOrthographicSize : camera->orthographicSize;
            Vector2 kept = Confine({goal.x, goal.y}, {size * camera->aspect(), size});
            goal = {kept.x, kept.y, goal.z};
        }
        // The first placement snaps even with damping, so the view does not glide in from where
        // the object was put.
        if (damping <= 0 || !placed_) {
            here = goal;
        } else {
            // Exponential, so the pace does not hang on the frame rate: with dt equal to damping
            // about 63% of the gap closes.
            float k = 1 - std::exp(-dt / damping);
            here = here + (goal - here) * k;
        }
        placed_ = true;
        transform().SetPosition(here);
    }
    if (noise.amplitudeGain > 0) {
        noiseTime_ += static_cast<double>(dt) * noise.frequency * noise.frequencyGain;
        float a = noise.amplitude * noise.amplitudeGain;
        shake_ = {SmoothNoise(noiseTime_, 0) * a, SmoothNoise(noiseTime_, 1) * a};
    } else {
        shake_ = {};
    }
    // The shake stays out of the component's own transform, or the next step would chase from a
    // shaken point.
    viewPosition_ = {here.x + shake_.x, here.y + shake_.y, here.z};
    if (!camera) return;
    Vector3 cam = camera->transform().position();
    camera->transform().SetPosition({viewPosition_.x, viewPosition_.y, cam.z});
    if (lensOrthographicSize > 0) camera->orthographicSize = lensOrthographicSize;
}

ENGINE_REGISTER_RECORD(CameraNoise, .Field("amplitudeGain", &CameraNoise::amplitudeGain)
                                        .Field("frequencyGain", &CameraNoise::frequencyGain)
                                        .Field("amplitude", &CameraNoise::amplitude)
                                        .Field("frequency", &CameraNoise::frequency))

ENGINE_REGISTER(FollowCamera, Component,
                .Field("Follow", &FollowCamera::Follow)
                    .Field("lensOrthographicSize", &FollowCamera::lensOrthographicSize)
                    .Field("followOffset", &FollowCamera::followOffset)
                    .Field("damping", &FollowCamera::damping)
                    .Field("priority", &FollowCamera::priority)
                    .Field("noise", &FollowCamera::noise)
                    .Field("boundsCenter", &FollowCamera::boundsCenter)
                    .Field("boundsSize", &FollowCamera::boundsSize))

void LinkPixelPerfectCamera();
void LinkCameraComponent();

// LinkCameraComponent has an empty body; the reference to it makes the linker bring in the file
// that registers Camera.
void LinkCameras() {
    LinkPixelPerfectCamera();
    LinkCameraComponent();
}

}  // namespace engine
