/*
 * Moves an object round its waypoints frame by frame, and passes a volume on to a sound and a
 * text. Both components are registered at the end with the fields and methods that are reachable
 * by name.
 */
#include "platform/render/demo/PresentationDemo.h"

#include <cmath>

#include "platform/Reflect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/Text.h"

namespace engine {

void DemoWalker::Update() {
    auto* anim = GetComponent<Animator>();
    if (anim) anim->SetBool("isMoving", !paused && !waypoints.empty());
    if (paused || waypoints.empty()) return;
    Vector3 here = transform().position();
    // The modulo keeps the index in range if the list has become shorter since the last frame; an
    // empty list has already returned.
    Vector2 goal = waypoints[next_ % waypoints.size()];
    Vector2 to = goal - Vector2{here.x, here.y};
    float step = speed * engine().deltaTime();
    // Within one step the walker lands exactly on the point and cannot overshoot: speed 2 over
    // 0.016 s is a step of 0.032. A distance of 0 ends here too, so it is never normalized.
    if (to.Magnitude() <= step) {
        transform().SetPosition({goal.x, goal.y, here.z});
        next_ = (next_ + 1) % waypoints.size();
        return;
    }
    Vector2 move = to.Normalized() * step;
    transform().SetPosition({here.x + move.x, here.y + move.y, here.z});
    // The longer axis picks the walk, and a tie goes to the horizontal: (3, -3) gives "Right", (1,
    // -3) gives "Forward".
    std::string state = std::fabs(to.x) >= std::fabs(to.y) ? (to.x > 0 ? "Right" : "Left")
                                                           : (to.y > 0 ? "Backward" : "Forward");
    if (anim && state != playing_) {
        anim->Play(state);
        playing_ = state;
    }
}

void DemoVolume::Start() {
    if (AudioSource* s = source.Get()) SetVolume(s->volume());
}

void DemoVolume::SetVolume(float v) {
    if (AudioSource* s = source.Get()) s->SetVolume(v);
    if (Text* t = label.Get())
        t->text = "Volume " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

ENGINE_REGISTER(DemoWalker, Component,
                .Field("waypoints", &DemoWalker::waypoints)
                    .Field("speed", &DemoWalker::speed)
                    .Field("paused", &DemoWalker::paused)
                    .Method("TogglePause", &DemoWalker::TogglePause))

ENGINE_REGISTER(DemoVolume, Component,
                .Field("source", &DemoVolume::source)
                    .Field("label", &DemoVolume::label)
                    .Method("SetVolume", &DemoVolume::SetVolume))

void LinkPresentationDemo() {}

}  // namespace engine
