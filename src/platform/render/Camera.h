#pragma once
// An orthographic 2D camera. orthographicSize is half the height of the view
// in world units; the width follows the screen's aspect. "Screen" points are
// pixels of the game area (origin bottom-left, as touches are); "viewport"
// points run 0..1 across the view. The camera looks along z and does not turn.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.625f;  // 320x180 at 16 pixels per unit
    Color backgroundColor = Color::Black();

    // The active camera on the object tagged "MainCamera"; nullptr without one.
    static Camera* Main();
    // The camera the world is drawn with: the main camera, else the first active one.
    static Camera* Rendering();

    float aspect() const;                              // game area width / height
    Vector2 viewSize() const;                          // world units
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z: the camera's z + screen.z
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;  // z: distance in front of the camera
    Vector3 WorldToViewportPoint(Vector3 world) const;
};

}  // namespace engine
