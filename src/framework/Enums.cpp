/*
 * Ties the shared enumerations to their names in both directions. Each enum has one name table; at
 * start-up all the tables are registered with the engine's reflection, and EnumName() searches the
 * same tables to turn a value back into text. The tables are written by hand, so a new enumerator
 * must be added both in the header and here, with the same number.
 */
#include "framework/Enums.h"

#include <utility>
#include <vector>

#include "platform/Reflect.h"

namespace {
using NameTable = std::vector<std::pair<std::string, int>>;

// The table is a function-local static, built on first call. That makes it ready whenever it is
// needed, even when another source file's static initializer calls EnumName() before this file's
// own have run. The other table functions work the same way.
const NameTable& SceneTypeNames() {
    static const NameTable t = {{"Default", 0}, {"Title", 1}, {"InGame", 2}, {"SceneMax", 3}, {"NONE", 4}};
    return t;
}

// NONE (2) is listed before EPISODE_MAX (3), following the numbers in the enum.
const NameTable& EPISODENames() {
    static const NameTable t = {{"EPISODE_1", 0}, {"EPISODE_2", 1}, {"NONE", 2}, {"EPISODE_MAX", 3}};
    return t;
}

const NameTable& MenuTypeNames() {
    static const NameTable t = {{"BGM", 0}, {"EFFECT", 1}, {"LANGUAGE", 2}, {"MOVE", 3}, {"MAX", 4}};
    return t;
}

// This table serves registration only; there is no EnumName() overload for DIRECTION. The same
// holds for the node, trigger, item, object and diary tables.
const NameTable& DIRECTIONNames() {
    static const NameTable t = {{"FORWARD", 0}, {"BACKWARD", 1}, {"LEFT", 2}, {"RIGHT", 3}, {"IDLE", 4}};
    return t;
}

const NameTable& LanguageTypeNames() {
    static const NameTable t = {{"KOREAN", 0}, {"ENGLISH", 1}, {"JAPAN", 2}, {"CHINA", 3}, {"SPAIN", 4}};
    return t;
}

const NameTable& NodeTypeNames() {
    static const NameTable t = {{"BLOCK", 0}, {"MOVE", 1}};
    return t;
}

const NameTable& TriggerTypeNames() {
    static const NameTable t = {{"NONE", 0}, {"CLICK", 1},      {"OTHEROBJECT", 2},
                                {"ITEM", 3}, {"MULTITOUCH", 4}, {"MAX", 5}};
    return t;
}

// Numbers run from 0 to 14 without gaps, and MAX (15) equals the number of items.
const NameTable& ItemTypeNames() {
    static const NameTable t = {
        {"GLOVES", 0},      {"TROWEL", 1},      {"BOOKMAKER", 2},   {"VASEPIECE_1", 3},
        {"VASEPIECE_2", 4}, {"VASEPIECE_3", 5}, {"VASEPIECE_4", 6}, {"VASE", 7},
        {"SCISSORS", 8},    {"CRAW", 9},        {"MATCH", 10},      {"CLOSETKEY", 11},
        {"SHOVEL", 12},     {"BOX_KEY", 13},    {"KEY", 14},        {"MAX", 15}};
    return t;
}

// Has no MAX entry, unlike the item and diary tables, so the last name is also the highest value.
const NameTable& ObjTypeNames() {
    static const NameTable t = {
        {"Ep1_Box", 0},    {"Ep1_Cabinet", 1},    {"Ep1_Cloth", 2},  {"Ep1_Craw", 3},   {"Ep1_Drawer", 4},
        {"Ep1_Flower", 5}, {"Ep1_GusetTable", 6}, {"Ep1_Lock", 7},   {"Ep1_Notice", 8}, {"Ep1_Photo", 9},
        {"Ep1_Plant", 10}, {"Ep1_Ship", 11},      {"Ep1_Table", 12}, {"Ep1_Trash", 13}};
    return t;
}

// The first episode's entries take 0 to 32 and the second's 33 to 55, in one unbroken run. Some
// names, such as Ep1_Box, also occur in the ObjType table with another number (27 here, 0 there),
// so a name has meaning only together with its enum.
const NameTable& DiaryTypeNames() {
    static const NameTable t = {
        {"Ep1_Trash", 0},         {"Ep1_OpenTrash", 1},      {"Ep1_Plant", 2},
        {"Ep1_NonPlant", 3},      {"Ep1_NonDesert", 4},      {"Ep1_Table", 5},
        {"Ep1_ChildPicture", 6},  {"Ep1_DeathPaper", 7},     {"Ep1_Flower", 8},
        {"Ep1_FlowerMemo", 9},    {"Ep1_Ship", 10},          {"Ep1_ShipInside", 11},
        {"Ep1_ShipKey", 12},      {"Ep1_LeftPhoto", 13},     {"Ep1_RightPhoto", 14},
        {"Ep1_Cloth", 15},        {"Ep1_OpenCloth", 16},     {"Ep1_ClothDoll", 17},
        {"Ep1_Scissor", 18},      {"Ep1_Calender", 19},      {"Ep1_Diary", 20},
        {"Ep1_Cabinet", 21},      {"Ep1_OpenCabninet", 22},  {"Ep1_Bear", 23},
        {"Ep1_OpenBear", 24},     {"Ep1_Craw", 25},          {"Ep1_LeftWall", 26},
        {"Ep1_Box", 27},          {"Ep1_Clock", 28},         {"Ep1_Shovel", 29},
        {"Ep1_Lock", 30},         {"Ep1_ForHelen", 31},      {"Ep1_Door", 32},
        {"Ep2_Light", 33},        {"Ep2_Drawing", 34},       {"Ep2_DollHouse", 35},
        {"Ep2_DollHouseKey", 36}, {"Ep2_Mirror", 37},        {"Ep2_Candle", 38},
        {"Ep2_BrightCandle", 39}, {"Ep2_Violin", 40},        {"Ep2_ViolinPaper", 41},
        {"Ep2_FrogTrash", 42},    {"Ep2_FrogInTrash", 43},   {"Ep2_Closet", 44},
        {"Ep2_BookShelf", 45},    {"Ep2_BookShelfLock", 46}, {"Ep2_Book", 47},
        {"Ep2_HairPin", 48},      {"Ep2_BloodClose", 49},    {"Ep2_TeaSet", 50},
        {"Ep2_Match", 51},        {"Ep2_Cabinet", 52},       {"Ep2_CabinetShadow", 53},
        {"Ep2_Slipper", 54},      {"Ep2_Bed", 55},           {"MAX", 56}};
    return t;
}

// Linear search, which is enough for tables this small. For SceneType, 2 gives "InGame", while 7
// has no entry and gives "7", so an unexpected number still shows up readably in a log.
std::string Lookup(const NameTable& t, int v) {
    for (auto& [n, value] : t)
        if (value == v) return n;
    return std::to_string(v);
}

// The lambda runs during static initialization, before main in an ordinary program, so names are
// known by the time a scene is read. The constant exists only to trigger it.
[[maybe_unused]] const bool registered = [] {
    engine::EnumNames::Register<SceneType>(SceneTypeNames());
    engine::EnumNames::Register<EPISODE>(EPISODENames());
    engine::EnumNames::Register<MenuType>(MenuTypeNames());
    engine::EnumNames::Register<DIRECTION>(DIRECTIONNames());
    engine::EnumNames::Register<LanguageType>(LanguageTypeNames());
    engine::EnumNames::Register<NodeType>(NodeTypeNames());
    engine::EnumNames::Register<TriggerType>(TriggerTypeNames());
    engine::EnumNames::Register<ItemType>(ItemTypeNames());
    engine::EnumNames::Register<ObjType>(ObjTypeNames());
    engine::EnumNames::Register<DiaryType>(DiaryTypeNames());
    return true;
}();
}  // namespace

// The overloads differ only in the table they pass on. Returning by value leaves the caller free
// to keep the string.
std::string EnumName(SceneType v) {
    return Lookup(SceneTypeNames(), ToInt(v));
}
std::string EnumName(EPISODE v) {
    return Lookup(EPISODENames(), ToInt(v));
}
std::string EnumName(MenuType v) {
    return Lookup(MenuTypeNames(), ToInt(v));
}
std::string EnumName(LanguageType v) {
    return Lookup(LanguageTypeNames(), ToInt(v));
}
