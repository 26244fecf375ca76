#pragma once
// The data manager: the in-memory record lists of the six save files and
// their save and load, between the files and the player-progress object or
// the options manager.
//
// Files that exist but cannot be read (empty, truncated, not Base64, another
// key, not the expected JSON, a place that is no decimal integer, a folder in
// the file's place) count as missing: the load logs one line naming the file
// and the fault and moves the file aside as NAME.unreadable (then .1, .2, ...;
// the newest three are kept), so the next save does not destroy it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "data/RecordHolders.h"
#include "data/SaveKeys.h"
#include "platform/Ref.h"

class GamePlayer;

class CDataMgr : public Singleton<CDataMgr> {
public:
    CDataMgr() = default;

    // Set by a reset of the saved data; while set, pause and quit do not save.
    // Cleared only when an episode starts again in the same run (a new game).
    bool isReset = false;
    engine::Ref<GamePlayer> mk_Player;
    PlayerData M_Item_Data;
    DiaryData M_Diary_Data;
    EventData M_Event_Data;
    TutoData M_Tuto_Data;
    MenuData M_Menu_Data;
    int Now_P_Data = 0;

    bool Initialize();
    bool Release();
    bool IsInitialized() const { return m_bInitialized; }
    bool FindExistSaveData() const;

    void SaveJsonData();
    void SaveDiaryData();
    void SaveEventData();
    void SaveTutoData();
    void SaveMenuData();
    void SavePlaceData();
    // The six saves in the order pause and quit use, replaced as a set (see
    // docs/saves.md); each Save...Data alone replaces its own file.
    void SaveAll();
    // Removes temp files of the six (and of the save's note) left in the save
    // folder, and of the preferences beside it, by a write that was killed
    // (their process is gone); run after the load, never read as saves.
    void RemoveLeftoverTemps();
    // Deletes what a reset killed midway left ("Data.removed" beside the save
    // folder: the old game, already out of the save folder's place); run
    // before the load.
    void FinishInterruptedReset();
    // Called by each episode's start: after a reset in this run (the ending
    // returned to the title, say), the episode begins the new game that the
    // reset made in memory, and pause and quit save again.
    void BeginNewGameIfReset();
    // Gives back the last complete set when a save's pass of renames did not
    // end (data/SaveSet.h); run before the load.
    void RollBackUnfinishedSave();

    bool LoadJsonData();
    bool LoadDiaryData();
    bool LoadEventData();
    bool LoadTutoData();
    bool LoadMenuData();
    bool LoadPlaceData();

    template <class T>
    static std::string ToJson(const std::vector<T>& list);
    // Throws SaveFormatError on text that is not the list form.
    template <class T>
    static std::vector<T> FromJson(const std::string& json);

    // The key text of a save file, read from the settings on first need;
    // nullptr (logged) when the settings are missing or incomplete.
    const std::string* KeyFor(const std::string& file);

private:
    template <class T>
    bool LoadList(const std::string& file, std::vector<T>& holder);
    // A save file sealed and ready to be written.
    struct PendingFile {
        std::string file, path, sealed;
    };
    // One of the six: its name, whether its save says so in the log, and
    // where its text comes from.
    struct SaveFile {
        const std::string* name;
        bool saysSave;
        std::optional<std::string> (CDataMgr::*gather)(std::string& why);
    };
    static const SaveFile kSaveFiles[6];
    std::optional<std::string> ItemsText(std::string& why);
    std::optional<std::string> DiaryText(std::string& why);
    std::optional<std::string> EventText(std::string& why);
    std::optional<std::string> TutoText(std::string& why);
    std::optional<std::string> MenuText(std::string& why);
    std::optional<std::string> PlaceText(std::string& why);
    std::optional<PendingFile> Prepare(const SaveFile& f);
    std::optional<PendingFile> Seal(const std::string& file, std::string path, const std::string& plain);
    void SaveOne(const SaveFile& f);
    void WriteSet(const std::vector<PendingFile>& files);
    std::optional<std::string> ReadPlain(const std::string& file, const std::string& path);
    void SetAside(const std::string& path, const std::string& fault);
    bool PresentFile(const std::string& path);
    // How many set-aside copies of one damaged save file are kept.
    static constexpr size_t kKeptUnreadableCopies = 3;

    bool m_bInitialized = false;
    std::optional<SaveKeys> keys_;
    std::filesystem::path keysFrom_;
};
