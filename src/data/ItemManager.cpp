/*
 * Keeps the owned flags and passes each change on to the item window if there is one. The flag is
 * set first and counts alone; the window only shows it. Initialize must run first, as an empty
 * list makes every call do nothing.
 */
#include "data/ItemManager.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(ItemManager, GameFramework, .Field("g_kItemUI", &ItemManager::g_kItemUI))

void ItemManager::Initialize() {
    MyItems.assign(static_cast<size_t>(ItemType::MAX), false);
}

ItemWindow* ItemManager::Window() const {
    return g_kItemUI.Get();
}

bool ItemManager::Owns(ItemType type) const {
    // A negative value turns into a huge index, so the one bound check covers both ends.
    auto i = static_cast<size_t>(type);
    return i < MyItems.size() && MyItems[i];
}

void ItemManager::EnterScene() {
    ItemWindow* window = Window();
    for (size_t i = 0; i < MyItems.size(); ++i)
        if (MyItems[i] && window && IsDisplayable(static_cast<int>(i)))
            window->EarnImg(static_cast<ItemType>(i));
}

void ItemManager::GainItem(ItemType _type) {
    auto i = static_cast<size_t>(_type);
    // Gaining an owned item again stops here, so its picture is not added twice.
    if (i >= MyItems.size() || MyItems[i]) return;
    MyItems[i] = true;
    if (ItemWindow* window = Window(); window && IsDisplayable(static_cast<int>(_type))) {
        window->EarnImg(_type);
        window->Gained(_type);
    }
}

void ItemManager::UseItem(int _type) {
    if (_type < 0 || static_cast<size_t>(_type) >= MyItems.size() || !MyItems[static_cast<size_t>(_type)])
        return;
    MyItems[static_cast<size_t>(_type)] = false;
    if (ItemWindow* window = Window(); window && IsDisplayable(_type))
        window->UseImg(static_cast<ItemType>(_type));
}
