#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/ui/UISystem.h"

namespace engine {

Canvas::~Canvas() = default;

float Canvas::ScaleFactor() const {
    if (scaleFactor > 0) return scaleFactor;
    if (!gameObject() || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
    float fit = std::floor(std::min(w / referenceResolution.x, h / referenceResolution.y));
    return std::max(1.f, fit);
}

UIFrame Canvas::Frame() {
    float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
    float s = ScaleFactor();
    Transform& t = transform();
    float z = t.localPosition.z;
    t.SetPosition({w / 2, h / 2, 0});
    t.localPosition.z = z;
    t.localScale = {s, s, 1};
    return {Rect{0, 0, w, h}, {s, s}, {w / 2, h / 2}};
}

void Canvas::Awake() {
    if (!system_) system_ = UISystem::Acquire(engine());
    system_->Register(this);
}

ENGINE_REGISTER(Canvas, Component,
                .Field("sortingOrder", &Canvas::sortingOrder)
                .Field("scaleFactor", &Canvas::scaleFactor)
                .Field("referenceResolution", &Canvas::referenceResolution)
                .Field("worldCamera", &Canvas::worldCamera))

}  // namespace engine
