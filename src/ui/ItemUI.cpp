/*
 * Keeps the row of item slots in step with the keys in itemKeys, where each index is also the
 * index of the slot's image. Gaining an item fills the first blank slot or adds one at the end;
 * using it blanks its slot without moving the others. Both go through Show, which sets the picture
 * and then updates the note for an empty bar.
 */
#include "ui/ItemUI.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "platform/ui/Image.h"
#include "text/TextMgr.h"

ENGINE_REGISTER_RECORD(ItemUIValue, .Field("_key", &ItemUIValue::_key)
                                        .Field("MySprite", &ItemUIValue::MySprite)
                                        .Field("MyName", &ItemUIValue::MyName)
                                        .Field("MyNames", &ItemUIValue::MyNames))
ENGINE_REGISTER_RECORD(Inventory, .Field("ItemKey", &Inventory::ItemKey))
ENGINE_REGISTER(ItemUI, GameFramework,
                .Field("blankeImg", &ItemUI::blankeImg)
                    .Field("ItemImgs", &ItemUI::ItemImgs)
                    .Field("itemKeys", &ItemUI::itemKeys)
                    .Field("InfoValues", &ItemUI::InfoValues)
                    .Method("ChangeActive", &ItemUI::ChangeActive)
                    .Field("EmptyNote", &ItemUI::EmptyNote)
                    .Method("CloseThis", &ItemUI::CloseThis))
ENGINE_REGISTER(UseItem, GameFramework)

void ItemUI::Awake() {
    Initialize();
}

void ItemUI::Initialize() {
    gameObject()->SetActive(false);
}

void ItemUI::ChangeActive() {
    gameObject()->SetActive(!gameObject()->activeSelf());
}

void ItemUI::CloseThis() {
    gameObject()->SetActive(false);
}

void ItemUI::Show(size_t slot, const engine::Sprite& sprite) {
    // A key beyond the last image is still kept in itemKeys; it just has no picture.
    if (slot < ItemImgs.size() && ItemImgs[slot]) ItemImgs[slot]->sprite = sprite;
    ShowEmptyNote();
}

void ItemUI::ShowEmptyNote() {
    if (!EmptyNote) return;
    // True for an empty list too, so the note also shows before anything has been gained.
    bool empty = std::all_of(itemKeys.begin(), itemKeys.end(), [](int k) { return k == 0; });
    EmptyNote->SetActive(empty);
}

void ItemUI::EarnImg(ItemType _type) {
    int key = static_cast<int>(_type);
    // A kind already in the row is left alone, so replaying the owned items after a scene change
    // adds no duplicates.
    if (std::find(itemKeys.begin(), itemKeys.end(), key) != itemKeys.end()) return;
    // With keys {8, 0, 12}, gaining 10 gives {8, 10, 12} in slot 1; with {8, 12} it is appended as
    // slot 2. Since 0 means blank, kind 0 cannot be held here.
    auto blank = std::find(itemKeys.begin(), itemKeys.end(), 0);
    size_t slot;
    if (blank != itemKeys.end()) {
        *blank = key;
        slot = static_cast<size_t>(blank - itemKeys.begin());
    } else {
        itemKeys.push_back(key);
        slot = itemKeys.size() - 1;
    }
    Show(slot, returnSprite(_type));
}

void ItemUI::UseImg(ItemType _type) {
    auto it = std::find(itemKeys.begin(), itemKeys.end(), static_cast<int>(_type));
    if (it == itemKeys.end()) return;
    *it = 0;
    Show(static_cast<size_t>(it - itemKeys.begin()), blankeImg);
}

// Only appends, and only below six keys. Blanks count towards the six and are not reused: {8, 0,
// 10, 11, 12, 13} refuses 14, where EarnImg would put it in slot 1.
void ItemUI::ChangeImg(ItemType _type) {
    int key = static_cast<int>(_type);
    if (itemKeys.size() >= 6 || std::find(itemKeys.begin(), itemKeys.end(), key) != itemKeys.end()) return;
    itemKeys.push_back(key);
    Show(itemKeys.size() - 1, returnSprite(_type));
}

// The first entry with a matching key wins; a kind without one gets an empty sprite.
engine::Sprite ItemUI::returnSprite(ItemType _type) const {
    for (auto& v : InfoValues)
        if (v._key == static_cast<int>(_type)) return v.MySprite;
    return {};
}

std::string ItemUI::returnName(ItemType _type) const {
    for (auto& v : InfoValues)
        if (v._key == static_cast<int>(_type)) return TextMgr::InLanguage(v.MyNames, v.MyName);
    return {};
}
