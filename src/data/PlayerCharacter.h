#pragma once
// The walking character, as the player progress sees it: it is made from its
// template once, told the scene's main script, and initialised. The mover
// (MovePlayer) is the one.
#include "base/GameFramework.h"

class PublicMainScript;

class PlayerCharacter : public GameFramework {
public:
    engine::Ref<PublicMainScript> MainScript;

    virtual void Initalize() = 0;
};
