/*
 * Fixes the numbers for scenes, episodes, settings, directions, languages, triggers, items,
 * objects and diary entries. Each enum is a scoped 32-bit type, so a value has to pass through
 * ToInt() to serve as an index, a scene number or a table key. Names for the values live in
 * separate tables in the source file, which must be kept in step.
 */
#pragma once
// The game's shared enumerations. Their integer values are stored in the save
// files, so they never change; scene files may spell them by name.
#include <cstdint>
#include <string>

// The numbers also serve as engine scene numbers in GameScene and as script slots in CSceneMgr.
// NONE marks "no change pending" there; Default is 0, so a zeroed value does not mean none.
enum class SceneType : std::int32_t { Default = 0, Title = 1, InGame = 2, SceneMax = 3, NONE = 4 };

// EPISODE_MAX is 3 because NONE takes 2, so it is not the number of real episodes, which is two.
enum class EPISODE : std::int32_t { EPISODE_1 = 0, EPISODE_2 = 1, NONE = 2, EPISODE_MAX = 3 };

// MAX equals the number of entries before it, here 4.
enum class MenuType : std::int32_t { BGM = 0, EFFECT = 1, LANGUAGE = 2, MOVE = 3, MAX = 4 };

enum class DIRECTION : std::int32_t { FORWARD = 0, BACKWARD = 1, LEFT = 2, RIGHT = 3, IDLE = 4 };

enum class LanguageType : std::int32_t { KOREAN = 0, ENGLISH = 1, JAPAN = 2, CHINA = 3, SPAIN = 4 };

enum class NodeType : std::int32_t { BLOCK = 0, MOVE = 1 };

// Here NONE is 0, unlike in SceneType (4) and EPISODE (2), so the numbers of NONE cannot be
// exchanged between enums.
enum class TriggerType : std::int32_t {
    NONE = 0,
    CLICK = 1,
    OTHEROBJECT = 2,
    ITEM = 3,
    MULTITOUCH = 4,
    MAX = 5
};

// New items cannot be inserted in the middle without shifting the values after them.
enum class ItemType : std::int32_t {
    GLOVES = 0,
    TROWEL = 1,
    BOOKMAKER = 2,
    VASEPIECE_1 = 3,
    VASEPIECE_2 = 4,
    VASEPIECE_3 = 5,
    VASEPIECE_4 = 6,
    VASE = 7,
    SCISSORS = 8,
    CRAW = 9,
    MATCH = 10,
    CLOSETKEY = 11,
    SHOVEL = 12,
    BOX_KEY = 13,
    KEY = 14,
    MAX = 15
};

enum class ObjType : std::int32_t {
    Ep1_Box = 0,
    Ep1_Cabinet = 1,
    Ep1_Cloth = 2,
    Ep1_Craw = 3,
    Ep1_Drawer = 4,
    Ep1_Flower = 5,
    Ep1_GusetTable = 6,
    Ep1_Lock = 7,
    Ep1_Notice = 8,
    Ep1_Photo = 9,
    Ep1_Plant = 10,
    Ep1_Ship = 11,
    Ep1_Table = 12,
    Ep1_Trash = 13
};

// Shares names such as Ep1_Box with ObjType but not their numbers, so convert between the two by
// name, never by value.
enum class DiaryType : std::int32_t {
    Ep1_Trash = 0,
    Ep1_OpenTrash = 1,
    Ep1_Plant = 2,
    Ep1_NonPlant = 3,
    Ep1_NonDesert = 4,
    Ep1_Table = 5,
    Ep1_ChildPicture = 6,
    Ep1_DeathPaper = 7,
    Ep1_Flower = 8,
    Ep1_FlowerMemo = 9,
    Ep1_Ship = 10,
    Ep1_ShipInside = 11,
    Ep1_ShipKey = 12,
    Ep1_LeftPhoto = 13,
    Ep1_RightPhoto = 14,
    Ep1_Cloth = 15,
    Ep1_OpenCloth = 16,
    Ep1_ClothDoll = 17,
    Ep1_Scissor = 18,
    Ep1_Calender = 19,
    Ep1_Diary = 20,
    Ep1_Cabinet = 21,
    Ep1_OpenCabninet = 22,
    Ep1_Bear = 23,
    Ep1_OpenBear = 24,
    Ep1_Craw = 25,
    Ep1_LeftWall = 26,
    Ep1_Box = 27,
    Ep1_Clock = 28,
    Ep1_Shovel = 29,
    Ep1_Lock = 30,
    Ep1_ForHelen = 31,
    Ep1_Door = 32,
    Ep2_Light = 33,
    Ep2_Drawing = 34,
    Ep2_DollHouse = 35,
    Ep2_DollHouseKey = 36,
    Ep2_Mirror = 37,
    Ep2_Candle = 38,
    Ep2_BrightCandle = 39,
    Ep2_Violin = 40,
    Ep2_ViolinPaper = 41,
    Ep2_FrogTrash = 42,
    Ep2_FrogInTrash = 43,
    Ep2_Closet = 44,
    Ep2_BookShelf = 45,
    Ep2_BookShelfLock = 46,
    Ep2_Book = 47,
    Ep2_HairPin = 48,
    Ep2_BloodClose = 49,
    Ep2_TeaSet = 50,
    Ep2_Match = 51,
    Ep2_Cabinet = 52,
    Ep2_CabinetShadow = 53,
    Ep2_Slipper = 54,
    Ep2_Bed = 55,
    MAX = 56
};

// The value's name as the scene files and the log spell it ("Title"); the
// number in decimal for values without a name.
std::string EnumName(SceneType v);
// The other enums have no overload, and scoped enums do not convert implicitly, so passing one of
// them does not compile.
std::string EnumName(EPISODE v);
std::string EnumName(MenuType v);
std::string EnumName(LanguageType v);

// A plain cast without a range check: InGame gives 2, and a value outside the named ones passes
// through unchanged.
template <class E>
constexpr std::int32_t ToInt(E e) {
    return static_cast<std::int32_t>(e);
}
