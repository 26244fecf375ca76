#pragma once
// Which items the player owns, on the player's persistent object. Objects gain
// and use items here; the item window, when there is one, follows. The flags
// are saved with the player's progress, so this pair sits in the save layer
// (src/layers.txt) although its folder is the interface's.
#include <vector>

#include "base/GameFramework.h"
#include "data/ItemWindow.h"

class ItemManager : public GameFramework {
public:
    // One flag per ItemType value.
    std::vector<bool> MyItems;
    // The item window (ItemUI); empty while the scene has none.
    engine::Ref<ItemWindow> g_kItemUI;

    // Only these six item kinds have a picture in the item window.
    static constexpr unsigned kDisplayableMask = 0x7D00;
    static bool IsDisplayable(int type) {
        return type >= 0 && type <= 14 && ((kDisplayableMask >> static_cast<unsigned>(type)) & 1u);
    }

    void Initialize();
    // Shows every owned item in type order (after a load or a scene change).
    void EnterScene();
    void GainItem(ItemType _type);
    void UseItem(int _type);
    bool Owns(ItemType type) const;

private:
    ItemWindow* Window() const;
};
