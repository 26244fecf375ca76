#pragma once
// Plain records shared by the game: the save records (one per stored entry)
// and the text records of interactable objects and labels.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Enums.h"

// One item-ownership flag of "SaveData.json".
struct ItemData {
    ItemType MyType = ItemType::GLOVES;
    bool isGain = false;
    bool operator==(const ItemData&) const = default;
};

// One diary flag of "DiaryData.json".
struct Diary {
    DiaryType MyType = DiaryType::Ep1_Trash;
    bool isOpen = false;
    bool operator==(const Diary&) const = default;
};

// The saved progress of one interactable object.
struct E_Data {
    EPISODE MyEp = EPISODE::EPISODE_1;
    std::uint32_t MyKey = 0;
    std::uint32_t openNum = 0;
    bool operator==(const E_Data&) const = default;
};

// The tutorial record of "TutoData.json".
struct T_Data {
    std::int32_t MyKey = 1;
    bool isClear = false;
    bool operator==(const T_Data&) const = default;
};

// One option slot of "MenuData.json".
struct M_Data {
    MenuType MyKey = MenuType::BGM;
    float Value = 0;
    bool operator==(const M_Data&) const = default;
};

// The document form of every list file: {"Items":[...]}.
template <class T>
struct Wrapper {
    std::vector<T> Items;
};

// The sentences of one text entry in one language, in display order.
struct Sentences {
    std::vector<std::string> values;
};

// One text entry: one Sentences per language, indexed by LanguageType.
struct TextValue {
    std::vector<Sentences> languages;
};

struct Object_Text {
    ObjType MyType = ObjType::Ep1_Box;
    int TextNum = 0;
    std::string value;
};
