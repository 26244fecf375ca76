#pragma once
// Pointer events of UI elements. A script receives them by deriving from the
// handler interfaces next to its component base:
//
//   class Stick : public engine::Component, public engine::PointerDownHandler,
//                 public engine::DragHandler, public engine::PointerUpHandler { ... };
//
// The event system sends each event to the nearest object, from the topmost
// raycast target under the touch up through its parents, that carries an
// active and enabled handler of that kind; every such handler on that object
// gets it. Drags and the pointer-up go to the objects that took the down, even
// when the finger has left them.
#include "platform/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int fingerId = 0;
    Vector2 position{};       // screen pixels, origin bottom-left
    Vector2 delta{};          // movement since the previous event of this touch
    Vector2 pressPosition{};  // where the touch went down
    // Valid for the duration of the call (destruction is deferred to the frame's end).
    GameObject* hitObject = nullptr;     // topmost raycast target under the touch now
    GameObject* pressHit = nullptr;      // topmost raycast target where it went down
    GameObject* pointerPress = nullptr;  // the object that took the down (and may get the click)
    GameObject* pointerDrag = nullptr;   // the object that takes the drag
    // The camera of the canvas the press landed on (its worldCamera), or null.
    GameObject* pressCamera = nullptr;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

// Down and up on the same object (the up over it or one of its children).
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

// Once the touch has moved past the drag threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};

// Every frame the dragging touch moves.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace engine
