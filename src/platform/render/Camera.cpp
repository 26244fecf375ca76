/*
 * Finds the camera in use and converts points between world, viewport and screen. The conversions
 * rest on viewSize, which takes its width from the display's current aspect, so results change
 * when the screen's shape does. Screen points go through the viewport form in both directions; x
 * and y are scaled about the camera's position, while z is only shifted by the camera's z.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

namespace engine {

Camera* Camera::Main() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    // The first active object tagged "MainCamera" whose first camera is live.
    for (Component* c : e->ComponentsOf<Camera>()) {
        GameObject* o = c->gameObject();
        if (o->tag == "MainCamera" && o->activeInHierarchy() && o->GetComponent<Camera>() == c &&
            c->isActiveAndEnabled())
            return static_cast<Camera*>(c);
    }
    return nullptr;
}

Camera* Camera::Rendering() {
    if (Camera* c = Main()) return c;
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (Component* c : e->ComponentsOf<Camera>())
        if (c->isActiveAndEnabled()) return static_cast<Camera*>(c);
    return nullptr;
}

// Falls back to 1 without a screen height, which avoids a division by zero.
float Camera::aspect() const {
    const Engine& e = engine();
    return e.display().screenHeight() > 0 ? static_cast<float>(e.display().screenWidth()) /
                                                static_cast<float>(e.display().screenHeight())
                                          : 1.f;
}

Vector2 Camera::viewSize() const {
    return {2 * orthographicSize * aspect(), 2 * orthographicSize};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform().position();
    Vector2 size = viewSize();
    // With the default size 5.625 on a 320x180 screen the view is 20 x 11.25 units, so viewport
    // (1, 0.5) lies 10 units right of the camera.
    return {c.x + (v.x - 0.5f) * size.x, c.y + (v.y - 0.5f) * size.y, c.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 c = transform().position();
    Vector2 size = viewSize();
    // A view without width or height cannot be divided by: the result is the zero vector.
    if (size.x == 0 || size.y == 0) return {};
    return {(w.x - c.x) / size.x + 0.5f, (w.y - c.y) / size.y + 0.5f, w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const Engine& e = engine();
    float w = static_cast<float>(e.display().screenWidth()),
          h = static_cast<float>(e.display().screenHeight());
    // Without a screen each point maps to the camera's own position, z included.
    if (w <= 0 || h <= 0) return transform().position();
    return ViewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Engine& e = engine();
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(e.display().screenWidth()),
            v.y * static_cast<float>(e.display().screenHeight()), v.z};
}

ENGINE_REGISTER(
    Camera, Component,
    .Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor))

void LinkCameraComponent() {}

}  // namespace engine
