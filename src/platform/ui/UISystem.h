#pragma once
// The UI of one engine: created with its first canvas and gone with its last.
// Each frame, in the engine's input phase, it turns touches into pointer events
// for the topmost UI element under each touch (see PointerEvents.h), and in
// the overlay pass it draws every active canvas. It also answers the world's
// question "is this touch the UI's?" and locates UI objects for replays
// (Engine::uiLocator).
//
// Raycast order: canvases by sortingOrder, higher first, then later in the
// hierarchy first; inside a canvas the graphic drawn last first. Only active
// objects, enabled graphics with raycastTarget, and enabled canvases count.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/Painter.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;

// A graphic with the frame it was laid out in during one pass.
struct PlacedGraphic {
    Ref<Graphic> graphic;  // a handler may load a scene in the middle of a pass
    UIFrame frame{};
    bool hasRect = false;
};

// One canvas's graphics in drawing order (its own subtree, without nested canvases).
struct CanvasLayer {
    Ref<Canvas> canvas;
    std::vector<PlacedGraphic> graphics;
};

struct UIHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GameObject* object() const;
    explicit operator bool() const { return graphic != nullptr; }
};

class UISystem : public std::enable_shared_from_this<UISystem> {
public:
    // The UI overlay pass's place among the overlay passes (lower draws first).
    static constexpr int kOverlayOrder = 100;

    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The engine's UI, or nullptr while it has no canvas.
    static UISystem* Find(const Engine& engine);
    // The engine's UI, created on first use; canvases keep it alive.
    static std::shared_ptr<UISystem> Acquire(Engine& engine);

    Engine& engine() const { return engine_; }

    // Canvases join when they wake up and leave when destroyed.
    void Register(Canvas* canvas);
    // Active, enabled canvases, bottom first.
    std::vector<Canvas*> Canvases() const;
    // Lays out every active canvas top-down (also bringing the Transforms in
    // step) and lists its graphics, bottom first.
    std::vector<CanvasLayer> LayOut() const;
    // The topmost raycast target under a screen point.
    UIHit Raycast(Vector2 screen) const;

    // The touch with this finger id is over a UI raycast target now.
    bool PointerOverUI(int fingerId) const;
    // The touch with this finger id went down on the UI: every later phase of
    // it, its Ended frame included, belongs to the UI and not to the world.
    bool TouchTakenByUI(int fingerId) const;
    // The centre of a UI object's rect in screen pixels; nullopt when there is
    // no such object, it is inactive, has no RectTransform or no enabled canvas.
    std::optional<Vector2> Locate(std::string_view path) const;

    // Screen pixels a touch moves before a drag begins.
    float dragThreshold = 5;

    // The input field that takes typed keys, or nullptr.
    InputField* focused() const { return focused_.Get(); }
    void SetFocus(InputField* field);

    // The engine calls these; tests may too.
    void ProcessPointers();
    void Draw(Painter& painter) const;

private:
    struct Finger {
        int id = 0;
        Ref<GameObject> pressHit, press, drag, camera;
        Vector2 pressPos{}, lastPos{};
        bool onUI = false;
        bool dragging = false;
        bool released = false;
    };
    void Press(int id, Vector2 pos);
    void Move(Finger& f, Vector2 pos);
    void Release(Finger& f, Vector2 pos, bool click);
    PointerEvent MakeEvent(const Finger& f, Vector2 pos, Vector2 delta, GameObject* hit) const;
    // Raycasts during one input pass share its layout, as the frame's layout is settled then.
    UIHit PassRaycast(Vector2 screen) const;
    static UIHit RaycastIn(const std::vector<CanvasLayer>& layers, Vector2 screen);

    Engine& engine_;
    Engine::SystemId inputSystem_ = 0;
    OverlayId overlay_ = 0;
    std::map<int, Finger> fingers_;
    mutable std::vector<Ref<Canvas>> canvases_;
    std::vector<CanvasLayer> passLayers_;
    bool inPass_ = false;
    // The layout the last drawing made, with what it stood on: a frame whose
    // scripts have not run since then (no Start, fixed step, contact, pause or
    // scene opening) takes it for its input pass instead of laying out again,
    // as a window at rest does frame after frame.
    mutable std::vector<CanvasLayer> drawnLayers_;
    mutable std::uint64_t drawnCalls_ = 0;
    mutable int drawnWidth_ = -1, drawnHeight_ = -1;
    mutable bool drawnKept_ = false;
    Ref<InputField> focused_;
};

// Shortcuts on the current engine, for world code deciding whether a touch is its own.
namespace ui {
bool PointerOverUI(int fingerId);
bool TouchTakenByUI(int fingerId);
bool ScreenPointOverUI(Vector2 screen);
}  // namespace ui

}  // namespace engine
