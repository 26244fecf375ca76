/*
 * Each shake is a routine that puts the element at a fresh random offset from the position
 * recorded in Start, once a frame, and returns it there when the time is up or the element is
 * disabled.
 */
#include "ui/UIShaker.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(UIShaker, engine::Component,
                .Field("ShakeDuration", &UIShaker::ShakeDuration)
                    .Field("ShakeAmount", &UIShaker::ShakeAmount)
                    .Method("StartShake", &UIShaker::StartShake))

namespace {
// Uniform inside the unit disc.
engine::Vector3 InsideUnitCircle(engine::Engine& e) {
    // Points in the corners of the square are drawn again, such as (0.9, 0.9) with 1.62, which
    // keeps the density even over the disc.
    for (;;) {
        float x = e.RandomRange(-1.f, 1.f), y = e.RandomRange(-1.f, 1.f);
        if (x * x + y * y <= 1.f) return {x, y, 0};
    }
}
}  // namespace

void UIShaker::Start() {
    originPos = transform().localPosition;
}

void UIShaker::StartShake() {
    StartRoutine(Shake(ShakeAmount, ShakeDuration), "Shake");
}

void UIShaker::OnDisable() {
    if (shakes_ == 0) return;
    shakes_ = 0;
    transform().localPosition = originPos;
}

engine::Routine UIShaker::Shake(float amount, float duration) {
    ++shakes_;
    float timer = 0;
    // "<=": a zero-length shake still shows one displaced frame.
    while (timer <= duration) {
        transform().localPosition = originPos + InsideUnitCircle(engine()) * amount;
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (shakes_ > 0) --shakes_;
    transform().localPosition = originPos;
}
