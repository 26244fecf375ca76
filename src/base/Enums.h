/*
 * Defines each enumeration by handing its list macro a second macro that shapes one entry, so a
 * list can be expanded again for other purposes, as the name tables do. ToInt gives the number
 * behind a value, and EnumName gives the text for the four enumerations that have an overload.
 * Because the lists carry explicit numbers, reordering the lines changes no value, but editing a
 * number does.
 */
#pragma once
// The game's shared enumerations. Their integer values are stored in the save
// files, so they never change; scene files may spell them by name. Each is
// written once, as a list of X(name, value) that both the enumeration here and
// its name table (Enums.cpp) are made from.
#include <cstdint>
#include <string>

// Turns a list entry into an enumerator: X(Title, 1) becomes "Title = 1,". The comma left after
// the last entry is legal in an enumeration.
#define DR_ENUM_VALUE(name, value) name = value,

// NONE lies above SceneMax, so a loop from 0 up to but not including SceneMax meets Default, Title
// and InGame and never NONE.
#define DR_SCENE_TYPE_VALUES(X) \
    X(Default, 0)               \
    X(Title, 1)                 \
    X(InGame, 2)                \
    X(SceneMax, 3)              \
    X(NONE, 4)
enum class SceneType : std::int32_t { DR_SCENE_TYPE_VALUES(DR_ENUM_VALUE) };

// Here NONE lies below EPISODE_MAX, unlike in the scene list: a loop stopping before EPISODE_MAX
// also visits NONE (2). The two real episodes are 0 and 1.
#define DR_EPISODE_VALUES(X) \
    X(EPISODE_1, 0)          \
    X(EPISODE_2, 1)          \
    X(NONE, 2)               \
    X(EPISODE_MAX, 3)
enum class EPISODE : std::int32_t { DR_EPISODE_VALUES(DR_ENUM_VALUE) };

// MAX equals the number of entries before it, so it can size an array or end a loop. A new entry
// takes the number 4 and moves MAX to 5.
#define DR_MENU_TYPE_VALUES(X) \
    X(BGM, 0)                  \
    X(EFFECT, 1)               \
    X(LANGUAGE, 2)             \
    X(MOVE, 3)                 \
    X(MAX, 4)
enum class MenuType : std::int32_t { DR_MENU_TYPE_VALUES(DR_ENUM_VALUE) };

#define DR_DIRECTION_VALUES(X) \
    X(FORWARD, 0)              \
    X(BACKWARD, 1)             \
    X(LEFT, 2)                 \
    X(RIGHT, 3)                \
    X(IDLE, 4)
enum class DIRECTION : std::int32_t { DR_DIRECTION_VALUES(DR_ENUM_VALUE) };

// These numbers are also the positions in TextValue::languages, so the order of the languages
// there must match: ENGLISH is the second element. There is no closing MAX entry.
#define DR_LANGUAGE_TYPE_VALUES(X) \
    X(KOREAN, 0)                   \
    X(ENGLISH, 1)                  \
    X(JAPAN, 2)                    \
    X(CHINA, 3)                    \
    X(SPAIN, 4)
enum class LanguageType : std::int32_t { DR_LANGUAGE_TYPE_VALUES(DR_ENUM_VALUE) };

#define DR_NODE_TYPE_VALUES(X) \
    X(BLOCK, 0)                \
    X(MOVE, 1)
enum class NodeType : std::int32_t { DR_NODE_TYPE_VALUES(DR_ENUM_VALUE) };

// NONE is 0, so a zero-initialized TriggerType means no trigger.
#define DR_TRIGGER_TYPE_VALUES(X) \
    X(NONE, 0)                    \
    X(CLICK, 1)                   \
    X(OTHEROBJECT, 2)             \
    X(ITEM, 3)                    \
    X(MULTITOUCH, 4)              \
    X(MAX, 5)
enum class TriggerType : std::int32_t { DR_TRIGGER_TYPE_VALUES(DR_ENUM_VALUE) };

// The four vase pieces hold consecutive numbers, 3 to 6. Zero is a real item, GLOVES, and no entry
// stands for "no item", so a default value cannot be told from the gloves. MAX counts the entries
// before it.
#define DR_ITEM_TYPE_VALUES(X) \
    X(GLOVES, 0)               \
    X(TROWEL, 1)               \
    X(BOOKMAKER, 2)            \
    X(VASEPIECE_1, 3)          \
    X(VASEPIECE_2, 4)          \
    X(VASEPIECE_3, 5)          \
    X(VASEPIECE_4, 6)          \
    X(VASE, 7)                 \
    X(SCISSORS, 8)             \
    X(CRAW, 9)                 \
    X(MATCH, 10)               \
    X(CLOSETKEY, 11)           \
    X(SHOVEL, 12)              \
    X(BOX_KEY, 13)             \
    X(KEY, 14)                 \
    X(MAX, 15)
enum class ItemType : std::int32_t { DR_ITEM_TYPE_VALUES(DR_ENUM_VALUE) };

// Several names recur in DiaryType with other numbers: Ep1_Plant is 10 here and 2 there. Convert
// between the two by name, not by integer. The list has no MAX entry; its last value is 13.
#define DR_OBJ_TYPE_VALUES(X) \
    X(Ep1_Box, 0)             \
    X(Ep1_Cabinet, 1)         \
    X(Ep1_Cloth, 2)           \
    X(Ep1_Craw, 3)            \
    X(Ep1_Drawer, 4)          \
    X(Ep1_Flower, 5)          \
    X(Ep1_GusetTable, 6)      \
    X(Ep1_Lock, 7)            \
    X(Ep1_Notice, 8)          \
    X(Ep1_Photo, 9)           \
    X(Ep1_Plant, 10)          \
    X(Ep1_Ship, 11)           \
    X(Ep1_Table, 12)          \
    X(Ep1_Trash, 13)
enum class ObjType : std::int32_t { DR_OBJ_TYPE_VALUES(DR_ENUM_VALUE) };

// The Ep1 entries fill 0 to 32 and the Ep2 entries 33 to 55, with no gap, so MAX is also their
// count. A new entry of either group takes 56 and raises MAX, since inserting it in its group
// would renumber stored values.
#define DR_DIARY_TYPE_VALUES(X) \
    X(Ep1_Trash, 0)             \
    X(Ep1_OpenTrash, 1)         \
    X(Ep1_Plant, 2)             \
    X(Ep1_NonPlant, 3)          \
    X(Ep1_NonDesert, 4)         \
    X(Ep1_Table, 5)             \
    X(Ep1_ChildPicture, 6)      \
    X(Ep1_DeathPaper, 7)        \
    X(Ep1_Flower, 8)            \
    X(Ep1_FlowerMemo, 9)        \
    X(Ep1_Ship, 10)             \
    X(Ep1_ShipInside, 11)       \
    X(Ep1_ShipKey, 12)          \
    X(Ep1_LeftPhoto, 13)        \
    X(Ep1_RightPhoto, 14)       \
    X(Ep1_Cloth, 15)            \
    X(Ep1_OpenCloth, 16)        \
    X(Ep1_ClothDoll, 17)        \
    X(Ep1_Scissor, 18)          \
    X(Ep1_Calender, 19)         \
    X(Ep1_Diary, 20)            \
    X(Ep1_Cabinet, 21)          \
    X(Ep1_OpenCabninet, 22)     \
    X(Ep1_Bear, 23)             \
    X(Ep1_OpenBear, 24)         \
    X(Ep1_Craw, 25)             \
    X(Ep1_LeftWall, 26)         \
    X(Ep1_Box, 27)              \
    X(Ep1_Clock, 28)            \
    X(Ep1_Shovel, 29)           \
    X(Ep1_Lock, 30)             \
    X(Ep1_ForHelen, 31)         \
    X(Ep1_Door, 32)             \
    X(Ep2_Light, 33)            \
    X(Ep2_Drawing, 34)          \
    X(Ep2_DollHouse, 35)        \
    X(Ep2_DollHouseKey, 36)     \
    X(Ep2_Mirror, 37)           \
    X(Ep2_Candle, 38)           \
    X(Ep2_BrightCandle, 39)     \
    X(Ep2_Violin, 40)           \
    X(Ep2_ViolinPaper, 41)      \
    X(Ep2_FrogTrash, 42)        \
    X(Ep2_FrogInTrash, 43)      \
    X(Ep2_Closet, 44)           \
    X(Ep2_BookShelf, 45)        \
    X(Ep2_BookShelfLock, 46)    \
    X(Ep2_Book, 47)             \
    X(Ep2_HairPin, 48)          \
    X(Ep2_BloodClose, 49)       \
    X(Ep2_TeaSet, 50)           \
    X(Ep2_Match, 51)            \
    X(Ep2_Cabinet, 52)          \
    X(Ep2_CabinetShadow, 53)    \
    X(Ep2_Slipper, 54)          \
    X(Ep2_Bed, 55)              \
    X(MAX, 56)
enum class DiaryType : std::int32_t { DR_DIARY_TYPE_VALUES(DR_ENUM_VALUE) };

// The value's name as the scene files and the log spell it ("Title"); the
// number in decimal for values without a name.
std::string EnumName(SceneType v);
std::string EnumName(EPISODE v);
std::string EnumName(MenuType v);
std::string EnumName(LanguageType v);

// Needed because a scoped enumeration does not convert to an integer by itself. Every enumeration
// above has std::int32_t beneath it, so the cast loses nothing; a wider type could be cut.
template <class E>
constexpr std::int32_t ToInt(E e) {
    return static_cast<std::int32_t>(e);
}
