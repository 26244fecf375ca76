#pragma once
// The item window: a row of slots showing owned items in the order they were
// gained; a used item leaves a blank slot that the next gained item fills.
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "data/ItemWindow.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}
class ItemNotice;

// The picture of one item kind, and its name: `MyNames` in the five
// languages, `MyName` when the current language has none; `MyExplains`, what
// it is, in the five languages.
struct ItemUIValue {
    int _key = 0;
    engine::Sprite MySprite;
    std::string MyName;
    std::vector<std::string> MyNames;
    std::vector<std::string> MyExplains;
};

class ItemUI : public ItemWindow {
public:
    engine::Sprite blankeImg;
    std::vector<engine::Ref<engine::Image>> ItemImgs;
    // The item kind in each slot, parallel to ItemImgs; 0 marks an emptied slot.
    std::vector<int> itemKeys;
    std::vector<ItemUIValue> InfoValues;
    // A line saying the bar is empty, shown while no slot holds an item.
    engine::Ref<engine::GameObject> EmptyNote;
    // The note under the bar that names the item tapped and says what it is:
    // an object with a label and its TextSet, which follows the language.
    engine::Ref<engine::GameObject> InfoNote;
    // The notice that tells of an item just gained (optional).
    engine::Ref<ItemNotice> GainNotice;

    void Awake() override;
    void OnEnable() override { ShowEmptyNote(); }
    void OnDisable() override { HideInfo(); }
    // A tap on slot `_slot`: its item's name and what it is, under the bar;
    // the same slot again, or an empty one, puts the note away.
    void ShowInfo(int _slot);
    void HideInfo();
    void Initialize();
    void ChangeActive();
    void CloseThis();
    void EarnImg(ItemType _type) override;
    void UseImg(ItemType _type) override;
    void Gained(ItemType _type) override;
    void ChangeImg(ItemType _type);
    engine::Sprite returnSprite(ItemType _type) const;
    // The item's name in the current language; empty for a kind without an entry.
    std::string returnName(ItemType _type) const;
    // The item's name in each of the five languages, by language number.
    std::vector<std::string> returnNames(ItemType _type) const;

private:
    void Show(size_t slot, const engine::Sprite& sprite);
    void ShowEmptyNote();
    int shownSlot_ = -1;
};

// Carries no behaviour; kept so scenes that place it load.
class UseItem : public GameFramework {};

// A list of item keys; nothing reads or writes it.
struct Inventory {
    std::vector<int> ItemKey;
};
