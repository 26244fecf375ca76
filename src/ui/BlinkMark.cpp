#include "ui/BlinkMark.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/ui/Graphic.h"

void BlinkMark::OnEnable() {
    elapsed_ = 0;
}

void BlinkMark::Update() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic || period <= 0) return;
    elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime(), period);
    // Fully shown for most of the period, then a quick dip, so it reads as a blink.
    float phase = elapsed_ / period;
    float alpha = phase < 0.6f ? 1.f : 0.5f + 0.5f * std::cos((phase - 0.6f) / 0.4f * 6.2831853f);
    graphic->color.a = alpha;
}

ENGINE_REGISTER(BlinkMark, GameFramework, .Field("period", &BlinkMark::period))
