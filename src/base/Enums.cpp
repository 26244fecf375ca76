/*
 * Turns enumeration values into their names and hands the same name tables to the engine's
 * registry. Each table is expanded from a value list in Enums.h, so an entry added to a list shows
 * up here without an edit. Registration runs once during static initialization, while EnumName
 * searches the tables whenever it is called.
 */
#include "base/Enums.h"

#include <utility>
#include <vector>

#include "platform/Reflect.h"

namespace {
using NameTable = std::vector<std::pair<std::string, int>>;

// Makes one table row from a list entry: X(Title, 1) becomes {"Title", 1}, with the comma that
// separates it from the next.
#define DR_ENUM_NAME(name, value) {#name, value},

const NameTable& SceneTypeNames() {
    // Built at the first call, so the static initializer below can use it whatever the
    // initialization order. The returned reference stays valid afterwards.
    static const NameTable t = {DR_SCENE_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& EPISODENames() {
    static const NameTable t = {DR_EPISODE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& MenuTypeNames() {
    static const NameTable t = {DR_MENU_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& DIRECTIONNames() {
    static const NameTable t = {DR_DIRECTION_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& LanguageTypeNames() {
    static const NameTable t = {DR_LANGUAGE_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& NodeTypeNames() {
    static const NameTable t = {DR_NODE_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& TriggerTypeNames() {
    static const NameTable t = {DR_TRIGGER_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& ItemTypeNames() {
    static const NameTable t = {DR_ITEM_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& ObjTypeNames() {
    static const NameTable t = {DR_OBJ_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

const NameTable& DiaryTypeNames() {
    static const NameTable t = {DR_DIARY_TYPE_VALUES(DR_ENUM_NAME)};
    return t;
}

// Searches from the front and falls back to decimal digits, so a SceneType holding 9 reads "9".
std::string Lookup(const NameTable& t, int v) {
    for (auto& [n, value] : t)
        if (value == v) return n;
    return std::to_string(v);
}

// The variable exists only so that its initializer runs. A new enumeration needs its own line
// here, besides its table function.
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
