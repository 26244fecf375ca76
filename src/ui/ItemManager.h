#pragma once
// Item ownership on the player's object. MINIMAL STUB for the save code:
// the items engineer completes it (item window, GainItem, UseItem, EnterScene).
#include <vector>

#include "framework/GameFramework.h"

class ItemManager : public GameFramework {
public:
    // One flag per ItemType value.
    std::vector<bool> MyItems;

    void Initialize() { MyItems.assign(static_cast<size_t>(ItemType::MAX), false); }
    void EnterScene() {}
};
