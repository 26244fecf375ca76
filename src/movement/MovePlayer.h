#pragma once
// The walking character. MINIMAL STUB holding what the player-progress object
// uses; the movement engineer completes it (walking, animation, footsteps).
#include "framework/GameFramework.h"

class PublicMainScript;

class MovePlayer : public GameFramework {
public:
    bool isFromEp2 = false;
    engine::Ref<PublicMainScript> MainScript;

    void Initalize() {}
};
