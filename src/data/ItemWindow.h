#pragma once
// The window that shows the owned items, as the item flags see it: an item
// gained puts its picture in a slot, an item used takes it out. The
// interface's item window (ItemUI) is the one.
#include "base/GameFramework.h"

class ItemWindow : public GameFramework {
public:
    virtual void EarnImg(ItemType _type) = 0;
    virtual void UseImg(ItemType _type) = 0;
    // An item the player has just come by (not one shown again after a load).
    virtual void Gained(ItemType) {}
};
