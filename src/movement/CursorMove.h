#pragma once
// The event panel's cursor: a sprite moved by the stick (or a direction
// button) and kept inside the camera's view, and inside the panel's picture
// when it has one (nothing outside it can be touched; the whole hand stays on
// it), whose bounds are taken afresh at the first move after each release.
#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
class JoyStick;

class CursorMove : public GameFramework {
public:
    engine::Vector2 min{};
    engine::Vector2 max{};
    engine::Vector2 Pos{};
    engine::Sprite HandImg;
    engine::Sprite CursorImg;
    DIRECTION MyDirect = DIRECTION::FORWARD;
    bool isMoving = false;
    bool CanMove = false;
    float MoveSpeed = 3;
    engine::Ref<JoyStick> MyStick;
    engine::Ref<engine::Camera> _renderCamera;
    // The panel's picture, where the touch spots are; set by the event UI.
    engine::Ref<engine::RectTransform> TouchArea;

    void OnEnable() override;
    void MoveTest(engine::Vector2 direction);
    // A finger on the picture needs no hand: it hides (and would cover the
    // spot tapped) until the stick or the keys move it again.
    void ShowHand(bool shown);
    void StartMove(DIRECTION Direct);
    void StopMove() { isMoving = false; }
    void ChangeImg(int _num);
    // Steered by the stick, the keys or a direction button since the panel
    // showed it: where it rests when the picture opens, it has touched nothing.
    bool Steered() const { return steered_; }

private:
    bool steered_ = false;
    void TakeBounds();
};
