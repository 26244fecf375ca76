#include "movement/CursorMove.h"

#include <algorithm>
#include <array>

#include "movement/JoyStick.h"
#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER(CursorMove, GameFramework,
                .Field("HandImg", &CursorMove::HandImg)
                    .Field("CursorImg", &CursorMove::CursorImg)
                    .Field("MoveSpeed", &CursorMove::MoveSpeed)
                    .Field("MyStick", &CursorMove::MyStick)
                    .Field("_renderCamera", &CursorMove::_renderCamera)
                    .Field("TouchArea", &CursorMove::TouchArea)
                    .Method("StopMove", &CursorMove::StopMove)
                    .Method("ChangeImg", &CursorMove::ChangeImg))

void CursorMove::TakeBounds() {
    if (!_renderCamera) return;
    min = _renderCamera->ViewportToWorldPoint({0, 0, 0}).xy();
    max = _renderCamera->ViewportToWorldPoint({1, 1, 0}).xy();
    // Steered past the picture the cursor would reach the screen's corner,
    // where there is nothing to touch: hold it to the part of the picture in view.
    if (!TouchArea || !TouchArea->gameObject()->activeInHierarchy()) return;
    std::array<engine::Vector3, 4> corners = TouchArea->GetWorldCorners();
    engine::Vector2 low = corners[0].xy();
    engine::Vector2 high = corners[2].xy();
    if (high.x <= low.x || high.y <= low.y) return;
    // The whole hand stays on the picture: its middle keeps its own reach from the edges.
    if (auto* hand = GetComponent<engine::RectTransform>()) {
        std::array<engine::Vector3, 4> own = hand->GetWorldCorners();
        engine::Vector2 at = transform().position().xy();
        engine::Vector2 handLow = own[0].xy() - at;
        engine::Vector2 handHigh = own[2].xy() - at;
        if (high.x - low.x > handHigh.x - handLow.x && high.y - low.y > handHigh.y - handLow.y) {
            low = low - handLow;
            high = high - handHigh;
        }
    }
    engine::Vector2 inMin{std::max(min.x, low.x), std::max(min.y, low.y)};
    engine::Vector2 inMax{std::min(max.x, high.x), std::min(max.y, high.y)};
    if (inMax.x < inMin.x || inMax.y < inMin.y) return;  // the picture is out of view: the view alone
    min = inMin;
    max = inMax;
}

void CursorMove::OnEnable() {
    ShowHand(true);
    steered_ = false;
}

void CursorMove::ShowHand(bool shown) {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetEnabled(shown);
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(shown);
}

void CursorMove::MoveTest(engine::Vector2 direction) {
    ShowHand(true);
    steered_ = true;
    if (!isMoving) {
        isMoving = true;
        TakeBounds();
    }
    engine::Vector2 step = direction * (MoveSpeed * engine::Time::deltaTime());
    transform().Translate(transform().right() * step.x + transform().up() * step.y);
    Pos = transform().position().xy();
    if (Pos.x < min.x) Pos.x = min.x;
    if (Pos.x > max.x) Pos.x = max.x;
    if (Pos.y < min.y) Pos.y = min.y;
    if (Pos.y > max.y) Pos.y = max.y;
    transform().SetPosition({Pos.x, Pos.y, 0});
}

void CursorMove::StartMove(DIRECTION Direct) {
    ShowHand(true);
    steered_ = true;
    isMoving = true;
    TakeBounds();
    MyDirect = Direct;
}

void CursorMove::ChangeImg(int _num) {
    const engine::Sprite& look = _num == 0 ? CursorImg : HandImg;
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = look;
    // A cursor drawn on the event canvas is an image rather than a sprite renderer.
    if (auto* image = GetComponent<engine::Image>()) image->sprite = look;
}
