#pragma once
// The player steers the panel's hand onto a spot: a hand still resting where
// the picture put it touches nothing, so fixtures that touch a spot with the
// hand's collider steer it first.
#include "movement/CursorMove.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"

inline void SteerHand(engine::Collider2D* hand) {
    if (auto* c = hand ? hand->GetComponent<CursorMove>() : nullptr) {
        c->StartMove(c->MyDirect);
        c->StopMove();
    }
}
