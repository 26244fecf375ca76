/*
 * Start records each picture's alpha, and Update moves shown_ towards 0 while the last input came
 * from a gamepad and back to 1 otherwise. This object's pictures are scaled by shown_ and the
 * prompt's by the remainder, so the two cross-fade.
 */
#include "ui/PadFade.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/ui/Graphic.h"

void PadFade::Start() {
    engine::GameObject* promptObject = prompt.Get();
    auto inPrompt = [&](engine::GameObject* o) {
        for (; o; o = o->parent())
            if (o == promptObject) return true;
        return false;
    };
    if (fadeSelf)
        for (auto* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
            if (!inPrompt(g->gameObject())) self_.push_back({engine::Ref<engine::Graphic>(g), g->color.a});
    if (promptObject) {
        for (auto* g : promptObject->GetComponentsInChildren<engine::Graphic>(true))
            prompt_.push_back({engine::Ref<engine::Graphic>(g), g->color.a});
        promptObject->SetActive(false);
    }
}

void PadFade::Update() {
    const bool pad = engine().input().lastDevice() == engine::InputDevice::Gamepad;
    const float target = pad ? 0.f : 1.f;
    // The exact comparison works because the clamping below lands on precisely 0 or 1.
    if (shown_ == target) return;
    // At 0.25 seconds, a 0.05 second frame moves shown_ by 0.2; zero seconds switches in one
    // frame.
    const float step = seconds > 0 ? engine::Time::deltaTime() / seconds : 1.f;
    shown_ = pad ? std::max(0.f, shown_ - step) : std::min(1.f, shown_ + step);
    for (auto& f : self_)
        if (auto* g = f.graphic.Get()) g->color.a = f.alpha * shown_;
    for (auto& f : prompt_)
        if (auto* g = f.graphic.Get()) g->color.a = f.alpha * (1 - shown_);
    if (engine::GameObject* p = prompt.Get()) p->SetActive(shown_ < 1);
}

ENGINE_REGISTER(PadFade, GameFramework,
                .Field("prompt", &PadFade::prompt)
                    .Field("fadeSelf", &PadFade::fadeSelf)
                    .Field("seconds", &PadFade::seconds))
