/*
 * Gaining or using an item changes a key in itemKeys first; Show then draws that slot's picture
 * and works out the empty note from the keys, so the key must be set before Show runs. InfoValues
 * is the table that turns a key into a picture, names and explanations. A tap goes through
 * ShowInfo, which looks up the slot's key in that table and opens or closes the note.
 */
#include "ui/ItemUI.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "platform/ui/Image.h"
#include "text/TextMgr.h"
#include "text/TextSet.h"
#include "ui/ItemNotice.h"

ENGINE_REGISTER_RECORD(ItemUIValue, .Field("_key", &ItemUIValue::_key)
                                        .Field("MySprite", &ItemUIValue::MySprite)
                                        .Field("MyName", &ItemUIValue::MyName)
                                        .Field("MyNames", &ItemUIValue::MyNames)
                                        .Field("MyExplains", &ItemUIValue::MyExplains))
ENGINE_REGISTER_RECORD(Inventory, .Field("ItemKey", &Inventory::ItemKey))
ENGINE_REGISTER(ItemUI, GameFramework,
                .Field("blankeImg", &ItemUI::blankeImg)
                    .Field("ItemImgs", &ItemUI::ItemImgs)
                    .Field("itemKeys", &ItemUI::itemKeys)
                    .Field("InfoValues", &ItemUI::InfoValues)
                    .Method("ChangeActive", &ItemUI::ChangeActive)
                    .Field("EmptyNote", &ItemUI::EmptyNote)
                    .Field("InfoNote", &ItemUI::InfoNote)
                    .Field("GainNotice", &ItemUI::GainNotice)
                    .Method("ShowInfo", &ItemUI::ShowInfo)
                    .Method("HideInfo", &ItemUI::HideInfo)
                    .Method("CloseThis", &ItemUI::CloseThis))
ENGINE_REGISTER(UseItem, GameFramework)

namespace {
// An item's name by language number, its one name where a language has none.
std::vector<std::string> NamesOf(const ItemUIValue& item) {
    std::vector<std::string> names;
    // Runs up to and including SPAIN, so the result has one entry per language number even when
    // MyNames is short or empty.
    for (size_t i = 0; i <= static_cast<size_t>(LanguageType::SPAIN); ++i)
        names.push_back(i < item.MyNames.size() && !item.MyNames[i].empty() ? item.MyNames[i] : item.MyName);
    return names;
}
}  // namespace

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

void ItemUI::ShowInfo(int _slot) {
    if (!InfoNote) return;
    // A slot outside the list reads as key 0, the same as an emptied slot, and so ends in HideInfo
    // below.
    const int key =
        _slot >= 0 && static_cast<size_t>(_slot) < itemKeys.size() ? itemKeys[static_cast<size_t>(_slot)] : 0;
    const ItemUIValue* item = nullptr;
    for (auto& v : InfoValues)
        if (key != 0 && v._key == key) item = &v;
    // HideInfo leaves shownSlot_ as it was, so the slot number alone can't tell a second tap. With
    // slot 2 shown and then hidden, shownSlot_ is still 2, but the inactive note lets the next tap
    // open it again.
    if (!item || (InfoNote->activeSelf() && shownSlot_ == _slot)) {
        HideInfo();
        return;
    }
    // One line per language, so a language switch while it shows follows at once.
    std::vector<std::string> lines = NamesOf(*item);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string explain = i < item->MyExplains.size() ? item->MyExplains[i] : std::string();
        // An item without an explanation in this language keeps its name alone, with no trailing
        // line break.
        if (!explain.empty()) lines[i] += "\n" + explain;
    }
    if (auto* set = InfoNote->GetComponentInChildren<TextSet>(true)) {
        set->Texts = lines;
        set->ChangeLanguage(TextMgr::Instance ? TextMgr::Instance->MyType : LanguageType::KOREAN);
    }
    shownSlot_ = _slot;
    InfoNote->SetActive(true);
}

void ItemUI::HideInfo() {
    if (InfoNote) InfoNote->SetActive(false);
}

// A slot past the end of ItemImgs keeps its key and still counts as held; it just has no picture
// to change.
void ItemUI::Show(size_t slot, const engine::Sprite& sprite) {
    if (slot < ItemImgs.size() && ItemImgs[slot]) ItemImgs[slot]->sprite = sprite;
    ShowEmptyNote();
}

void ItemUI::ShowEmptyNote() {
    if (!EmptyNote) return;
    // True for an empty list as well, so the note also shows before anything was gained.
    bool empty = std::all_of(itemKeys.begin(), itemKeys.end(), [](int k) { return k == 0; });
    EmptyNote->SetActive(empty);
}

void ItemUI::EarnImg(ItemType _type) {
    int key = static_cast<int>(_type);
    if (std::find(itemKeys.begin(), itemKeys.end(), key) != itemKeys.end()) return;
    auto blank = std::find(itemKeys.begin(), itemKeys.end(), 0);
    size_t slot;
    // The first blank is reused before the list grows: with keys 3, 0, 5, gaining 7 gives 3, 7, 5
    // and slot 1; with 3, 5 it is appended as slot 2.
    if (blank != itemKeys.end()) {
        *blank = key;
        slot = static_cast<size_t>(blank - itemKeys.begin());
    } else {
        itemKeys.push_back(key);
        slot = itemKeys.size() - 1;
    }
    Show(slot, returnSprite(_type));
}

// The key is zeroed rather than erased, so later items keep their slots and stay in line with
// ItemImgs.
void ItemUI::UseImg(ItemType _type) {
    auto it = std::find(itemKeys.begin(), itemKeys.end(), static_cast<int>(_type));
    if (it == itemKeys.end()) return;
    *it = 0;
    Show(static_cast<size_t>(it - itemKeys.begin()), blankeImg);
}

void ItemUI::ChangeImg(ItemType _type) {
    int key = static_cast<int>(_type);
    // Unlike EarnImg this only appends: blanks are not refilled and count towards the limit of
    // six.
    if (itemKeys.size() >= 6 || std::find(itemKeys.begin(), itemKeys.end(), key) != itemKeys.end()) return;
    itemKeys.push_back(key);
    Show(itemKeys.size() - 1, returnSprite(_type));
}

void ItemUI::Gained(ItemType _type) {
    if (GainNotice) GainNotice->Show(returnSprite(_type), returnNames(_type));
}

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

std::vector<std::string> ItemUI::returnNames(ItemType _type) const {
    for (auto& v : InfoValues)
        if (v._key == static_cast<int>(_type)) return NamesOf(v);
    // An unknown kind gives empty strings, as many as NamesOf returns, so callers can index by
    // language either way.
    return std::vector<std::string>(static_cast<size_t>(LanguageType::SPAIN) + 1);
}
