#pragma once
// The base of the game's scene scripts and the home of what they share: the
// save-file names, the enumerations and records, the manager accessors, the
// save-file paths and cipher, and the CSV table reader.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Enums.h"
#include "base/Records.h"
#include "base/Singleton.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class CFramework;
class CDataMgr;
class COptionMgr;
class CSceneMgr;
class CSoundMgr;

class GameFramework : public engine::Component {
public:
    // Names of the six save files inside the save folder.
    static inline const std::string SAVE_JSON_NAME = "SaveData.json";
    static inline const std::string SAVE_DIARY_NAME = "DiaryData.json";
    static inline const std::string SAVE_EVENT_NAME = "EventData.json";
    static inline const std::string SAVE_MENU_NAME = "MenuData.json";
    static inline const std::string SAVE_TUTO_NAME = "TutoData.json";
    static inline const std::string SAVE_PLACE_NAME = "PlaceData.json";

    using SceneType = ::SceneType;
    using EPISODE = ::EPISODE;
    using MenuType = ::MenuType;
    using DIRECTION = ::DIRECTION;
    using LanguageType = ::LanguageType;
    using NodeType = ::NodeType;
    using TriggerType = ::TriggerType;
    using ItemType = ::ItemType;
    using ObjType = ::ObjType;
    using DiaryType = ::DiaryType;
    using ItemData = ::ItemData;
    using Diary = ::Diary;
    using E_Data = ::E_Data;
    using T_Data = ::T_Data;
    using M_Data = ::M_Data;
    template <class T>
    using Wrapper = ::Wrapper<T>;
    using TextValue = ::TextValue;
    using Sentences = ::Sentences;
    using Object_Text = ::Object_Text;

    // Managers, each created on first use and kept for the process. The
    // accessors are written here, for the managers' names alone: each manager
    // lives in its own layer, and a call compiles wherever that manager's
    // header is included. The template parameters are never given.
    template <class M = CFramework>
    static M& g_kFramework() {
        return Singleton<M>::GetInstance();
    }
    template <class M = CDataMgr>
    static M& g_kDataMgr() {
        return Singleton<M>::GetInstance();
    }
    template <class M = COptionMgr>
    static M& g_kOptionMgr() {
        return Singleton<M>::GetInstance();
    }
    template <class M = CSceneMgr>
    static M& g_kSceneMgr() {
        return Singleton<M>::GetInstance();
    }
    template <class M = CSoundMgr>
    static M& g_kSoundMgr() {
        return Singleton<M>::GetInstance();
    }
    // Drops all five managers, as a fresh process has them: tests that build
    // one engine after another, and the way back to the title below. Written
    // with the scene manager (framework/ReleaseManagers.cpp), the layer that
    // sees all five.
    static void ReleaseManagers();
    // Back to the logo and the title in the same run, as at a new start:
    // every object kept across scenes (the player's progress, the diary, the
    // item bar, the menus, the overlays) is dropped, the managers forget
    // everything, and the start scene opens at the next frame, reading the
    // saves again. The ending's card and the menu's "start over" both end here.
    static void ReturnToStart();

    template <class T>
    static bool isptr(const T* o) {
        return o != nullptr;
    }
    template <class T>
    static bool isptr(const engine::Ref<T>& o) {
        return static_cast<bool>(o);
    }
    // Releases the main script the variable holds (if any) and empties it.
    template <class Script>
    static void SAFE_DELETE_RELEASE(std::unique_ptr<Script>& o) {
        if (o) o->Release();
        o.reset();
    }

    // Save files -----------------------------------------------------------
    // The save folder: the writable data folder followed by "/Data/".
    static std::string SaveFolder();
    // Save folder + filename; touches nothing on disk.
    static std::string ReturnHere(const std::string& filename);
    // The same path, after creating the folder and an empty file when missing.
    static std::string ReturnPath(const std::string& filename);
    static bool FindFileExist(const std::string& FilePath);
    // Base64 of AES-128-CBC (PKCS#7) of the text; key and IV are the key
    // text's UTF-8 bytes cut or zero-filled to 16.
    static std::string Encrypt(const std::string& textToEncrypt, const std::string& key);
    // The inverse; nothing (with the fault in `error`) when the text is not
    // Base64 or does not decipher under the key.
    static std::optional<std::string> Decrypt(const std::string& textToDecrypt, const std::string& key,
                                              std::string* error = nullptr);
    // Removes the whole save folder, whatever the name.
    static void ResetData(const std::string& filename);
    static void ResetData();
    static std::string pathForDocumentsFile(const std::string& filename);
    static std::string jsonString(const std::string& filename);

    // CSV tables -------------------------------------------------------------
    using CsvValue = std::variant<std::int32_t, float, std::string>;
    using CsvRow = std::map<std::string, CsvValue>;
    // Rows of the text resource at `file` ("Text/Korean"); empty when missing.
    static std::vector<CsvRow> Read(const std::string& file);
    // The same for a table already in memory.
    static std::vector<CsvRow> ParseCsv(const std::string& text);
    // Logs the "Index" column of every row.
    static void TestCsv(const std::string& flie);

private:
    static const std::string LINE_SPLIT_RE;
    static const std::string SPLIT_RE;
    static const std::array<char, 1> TRIM_CHARS;
};
