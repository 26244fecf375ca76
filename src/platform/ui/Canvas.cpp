/*
 * Works out how a canvas maps local units to screen pixels and pixels to world positions, and
 * moves its Transform to match. Frame recomputes this from the current screen size and camera on
 * every call, so nothing is cached; Awake registers with the shared UISystem and then calls it
 * once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISystem.h"

namespace engine {

Canvas::~Canvas() = default;

// A 1000x700 screen against 320x180 gives min(3.125, 3.89), floored to 3. A screen smaller than
// the reference still gets 1.
float Canvas::ScaleFactor() const {
    if (scaleFactor > 0) return scaleFactor;
    if (!gameObject() || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float w = static_cast<float>(engine().display().screenWidth()),
          h = static_cast<float>(engine().display().screenHeight());
    float fit = std::floor(std::min(w / referenceResolution.x, h / referenceResolution.y));
    return std::max(1.f, fit);
}

Camera* Canvas::camera() const {
    GameObject* o = worldCamera.Get();
    Camera* c = o ? o->GetComponent<Camera>() : nullptr;
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

UIFrame Canvas::Frame() {
    float w = static_cast<float>(engine().display().screenWidth()),
          h = static_cast<float>(engine().display().screenHeight());
    float s = ScaleFactor();
    UIFrame f{Rect{0, 0, w, h}, {s, s}, {w / 2, h / 2}};
    if (Camera* cam = camera(); cam && h > 0) {
        // The orthographic size is half the view's height: size 5 on 720 pixels gives 10 / 720
        // world units per pixel.
        f.worldPerPixel = 2 * cam->orthographicSize / h;
        Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
        f.worldOffset = {corner.x, corner.y};
    }
    Transform& t = transform();
    // SetPosition writes all three axes, so the local depth is saved and put back.
    float z = t.localPosition.z;
    Vector2 centre = f.ToWorld(f.origin);
    t.SetPosition({centre.x, centre.y, 0});
    t.localPosition.z = z;
    t.localScale = {s * f.worldPerPixel, s * f.worldPerPixel, 1};
    return f;
}

void Canvas::Awake() {
    if (!system_) system_ = UISystem::Acquire(engine());
    system_->Register(this);
    // Place the canvas at once, so code that positions its children by
    // Transform before the first frame works against the real canvas.
    Frame();
}

ENGINE_REGISTER(Canvas, Component,
                .Field("sortingOrder", &Canvas::sortingOrder)
                    .Field("scaleFactor", &Canvas::scaleFactor)
                    .Field("referenceResolution", &Canvas::referenceResolution)
                    .Field("worldCamera", &Canvas::worldCamera))

}  // namespace engine
