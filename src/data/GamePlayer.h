#pragma once
// The player-progress object on the persistent "Player" object: items,
// diary, every object's progress, the tutorial flag and the saved place. It
// loads them from the save files on its first frame, writes them back when
// the application quits, and owns the walking character.
#include <vector>

#include "base/GameFramework.h"

class ItemManager;
class PlayerCharacter;
class PublicMainScript;

class GamePlayer : public GameFramework {
public:
    static constexpr const char* kCharacterTemplate = "Prefabs/Player/MovePlayer";

    // The walking character (a MovePlayer), made by Initialize.
    engine::Ref<PlayerCharacter> InPlayer;
    engine::Ref<PublicMainScript> NowMainScript;
    engine::Ref<ItemManager> ItemMgr;
    std::vector<bool> MyDiarys;
    bool tuToClear = false;
    // Episode-1 records first, then episode 2's.
    std::vector<E_Data> eventDatas;
    int _ep1EventCount = 0;
    int _ep2EventCount = 0;
    int mk_placeData = 0;

    void Start() override;
    void OnApplicationQuit() override;

    // Creates the character once, then binds it to the scene's main script.
    void Initialize();

    void InitializeItem();
    void LoadItem();
    // The diary's known entries live here. The data manager's M_Diary_Data is
    // their save-file copy (filled at each save and load, by the data manager
    // alone) and each page's DiaryChild::isOpen their picture (set from here
    // when the diary restores itself, and with KnowDiary when an entry is
    // found): KnowDiary is the one write of a found entry.
    void InitializeDiary();
    void LoadDiary();
    // Marks a diary entry known; false when the diary has no such entry.
    bool KnowDiary(DiaryType _type);
    bool KnowsDiary(DiaryType _type) const;
    // Whether the file gave a value.
    bool LoadTuto();
    void InitializeEp1();
    void InitializeEp2();
    void LoadEp1();
    void LoadEp2() {}
    bool LoadPlace();
    void LoadOption();

    // The record of (episode, key): episode 1 at `key`, any other episode at
    // _ep1EventCount + key. Nullptr (and an error in the log) for a key the
    // episode has no record for, so that no object reaches another's record.
    E_Data* FindEvent(EPISODE _ep, int _key);
    // How many object records the episode keeps (episode 2's for any other value).
    int EventCount(EPISODE _ep) const;
    // Memory only; the file is written at pause or quit.
    void SaveEvent(int _key, EPISODE _ep, int _num);
    int IndexOfEvent(EPISODE _ep, int _key) const;

    void PlayTuto();
    void EndTuto();

    // Makes the game in memory a first game again, as a start with no saves
    // would (the options stay as they are). Starting over and the ending run
    // it with their reset, so that a new game begun in the same run (after
    // the ending's return to the title) is new in memory too.
    void StartOver();

    // A few thousand objects is far more than any room holds.
    static constexpr int kMaxEventCount = 4096;

private:
    void CheckEventCounts();
    int freshPlace_ = 0;  // the scene's place of a first game
    static M_Data CheckedOption(M_Data m, size_t slot);
};
