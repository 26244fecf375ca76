#pragma once
// The on-screen stick: a background image with the knob as its first child.
// Pressing and dragging inside it moves the knob within a circle; while held,
// the knob feeds its direction to the character (or, in cursor mode, to the
// event panel's cursor) every physics step. On a desktop the arrow keys and
// WASD hold the knob at full tilt in their direction, so keyboard play goes
// through exactly the same path as a dragged knob.
#include <vector>

#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class Image;
class InputState;
}  // namespace engine
class CursorMove;
class JoyPadKnob;
class MovePlayer;
class MoveTouchPanel;
class PublicMainScript;

class JoyStick : public GameFramework,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    // The widest the knob goes, as a share of the stick's width.
    static constexpr float kRadiusDivisor = 2.3f;

    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> joystickImg;
    std::vector<engine::Ref<engine::Image>> MoveImages;
    engine::Vector2 knobPosition0{};
    engine::Vector2 SaveLocalPos{};
    float radius0 = 0;
    engine::Vector2 knobCenter0{};
    bool isJoyStick = true;
    bool isForCursor = false;
    engine::Ref<MovePlayer> Move_player;
    engine::Ref<PublicMainScript> MainScript;
    engine::Ref<CursorMove> MyCursor;
    engine::Ref<MoveTouchPanel> TestPanel;

    void Initialize();
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void PointUp();
    void OpenStick();
    void CloseStick();
    float GetHorizontalValue() const { return SaveLocalPos.x; }
    float GetVerticalValue() const { return SaveLocalPos.y; }

    void Update() override;
    // While something lies over the room (the options menu), the arrows and
    // the pad's stick do not walk: a key held lets go, and is taken again
    // once nothing covers the room.
    void HoldKeys(bool held) { keysHeld_ = held; }

    // p shortened to `radius` when it is longer, same direction.
    static engine::Vector2 ClampToRadius(engine::Vector2 p, float radius);
    // Arrows and WASD as a direction: x right, y up; zero when none or opposite keys.
    static engine::Vector2 KeyboardVector(const engine::InputState& input);
    // Any of them held holds the knob, even when opposite keys cancel out.
    static bool AnySteeringKey(const engine::InputState& input);

    JoyPadKnob* knob() const;

private:
    void Press();
    void MoveKnobTo(engine::Vector2 offset);
    void CentreKnob();
    void KeyboardDrive();

    bool pointerHeld_ = false;
    bool keyboardHeld_ = false;
    bool keysHeld_ = false;
};
