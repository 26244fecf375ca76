/*
 * Starts a walk in one fixed direction on press and ends it on release, for the character or, with
 * isForCursor set, for the cursor. Initialize looks up the player's MovePlayer; without one,
 * character mode does nothing. It also resets isForCursor, so cursor mode must be switched on
 * afterwards.
 */
#include "movement/MoveButton.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "movement/CursorMove.h"
#include "movement/MovePlayer.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(MoveButton, GameFramework,
                .Field("MyDirect", &MoveButton::MyDirect)
                    .Field("MyCursor", &MoveButton::MyCursor)
                    .Method("Initialize", &MoveButton::Initialize))

void MoveButton::Initialize() {
    m_kPlayer = g_kFramework().GetMainPlayer();
    m_kCharacter = m_kPlayer ? m_kPlayer->gameObject()->GetComponentInChildren<MovePlayer>(true) : nullptr;
    isForCursor = false;
}

void MoveButton::OnPointerDown(const engine::PointerEvent& /*e*/) {
    if (isForCursor) {
        if (MyCursor) MyCursor->StartMove(MyDirect);
    } else if (m_kCharacter) {
        m_kCharacter->StartMove(MyDirect);
    }
}

void MoveButton::OnPointerUp(const engine::PointerEvent& /*e*/) {
    if (isForCursor) {
        if (MyCursor) MyCursor->isMoving = false;
    } else if (m_kCharacter) {
        // StopMove ignores its argument, so the release ends whatever walk is under way.
        m_kCharacter->StopMove(m_kCharacter->isMoving);
    }
}
