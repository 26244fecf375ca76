#pragma once
// A held direction button: sets the character (or the cursor) walking in its
// direction while pressed. The steps themselves come from the knob or the
// path finder.
#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class CursorMove;
class GamePlayer;
class MovePlayer;

class MoveButton : public GameFramework, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    bool isForCursor = false;
    DIRECTION MyDirect = DIRECTION::FORWARD;
    engine::Ref<GamePlayer> m_kPlayer;
    engine::Ref<MovePlayer> m_kCharacter;
    engine::Ref<CursorMove> MyCursor;

    void Initialize();
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
};
