#include "data/GamePlayer.h"

#include "base/SystemLanguage.h"
#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/ItemManager.h"
#include "data/OptionHolders.h"
#include "data/PlayerCharacter.h"
#include "data/Preferences.h"
#include "data/ProgressHooks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

namespace {
constexpr size_t kDiaryCount = static_cast<size_t>(DiaryType::MAX);

// A save from a build with more entries: apply what fits, say what was dropped.
void NoteExtras(const std::string& file, size_t stored, size_t held, const char* what) {
    if (stored > held)
        engine::Log::Warning(file + " holds " + std::to_string(stored) + " " + what + ", the game has " +
                             std::to_string(held) + "; the last " + std::to_string(stored - held) +
                             " are ignored");
}
}  // namespace

void GamePlayer::Start() {
    auto& data = g_kDataMgr();
    data.FinishInterruptedReset();
    data.RollBackUnfinishedSave();
    data.Initialize();
    g_kOptionMgr().Initialize();
    data.mk_Player = this;
    freshPlace_ = mk_placeData;
    InitializeItem();
    LoadItem();
    InitializeDiary();
    LoadDiary();
    tuToClear = false;
    bool tutoKnown = LoadTuto();
    CheckEventCounts();
    InitializeEp1();
    InitializeEp2();
    LoadEp1();
    bool placeKnown = LoadPlace();
    // A saved place is only ever written after the tutorial's walk (its end
    // marks 1; the stairs 2 and 1), so a lost tutorial file beside one means
    // the tutorial is done: it is not walked again in a half-solved room.
    if (!tutoKnown && placeKnown && mk_placeData >= 1 && !tuToClear) {
        engine::Log::Warning(SAVE_TUTO_NAME + " is missing or unreadable beside the saved place " +
                             std::to_string(mk_placeData) + "; the tutorial counts as done");
        tuToClear = true;
    }
    g_kOptionMgr().MakeNew();
    LoadOption();
    // The stored language speaks from the first picture on, the logo's line too.
    if (LanguageOption* language = LanguageOption::Current()) language->LoadLanOption();
    data.RemoveLeftoverTemps();
}

void GamePlayer::OnApplicationQuit() {
    engine::Log::Write("종료");
    // Saving after a reset would write the progress still in memory back to disk.
    if (g_kDataMgr().isReset) return;
    g_kDataMgr().SaveAll();
}

void GamePlayer::Initialize() {
    // A character made earlier is kept; a repeated call only hands it the current script and
    // initializes it again.
    if (!InPlayer) {
        engine::GameObject* made = engine().Instantiate(kCharacterTemplate, gameObject());
        PlayerCharacter* character = made ? made->GetComponent<PlayerCharacter>() : nullptr;
        if (!character) {
            engine::Log::Error(std::string("the character template ") + kCharacterTemplate +
                               " has no MovePlayer");
            return;
        }
        InPlayer = character;
    }
    InPlayer->MainScript = NowMainScript;
    InPlayer->Initalize();
}

void GamePlayer::InitializeItem() {
    if (!ItemMgr) {
        engine::Log::Error(
            "the \"Player\" object's GamePlayer has no ItemMgr; items are neither kept nor saved");
        return;
    }
    ItemMgr->Initialize();
}

void GamePlayer::LoadItem() {
    if (!ItemMgr || !g_kDataMgr().LoadJsonData()) return;
    const auto& stored = g_kDataMgr().M_Item_Data.MyItems();
    auto& items = ItemMgr->MyItems;
    NoteExtras(SAVE_JSON_NAME, stored.size(), items.size(), "items");
    // Stops at the shorter list; items beyond a short save keep their initial state.
    for (size_t i = 0; i < stored.size() && i < items.size(); ++i) items[i] = stored[i].isGain;
}

void GamePlayer::InitializeDiary() {
    MyDiarys.assign(kDiaryCount, false);
}

void GamePlayer::LoadDiary() {
    if (!g_kDataMgr().LoadDiaryData()) return;
    const auto& stored = g_kDataMgr().M_Diary_Data.MyDiarys();
    NoteExtras(SAVE_DIARY_NAME, stored.size(), MyDiarys.size(), "diary entries");
    for (size_t i = 0; i < stored.size() && i < MyDiarys.size(); ++i) MyDiarys[i] = stored[i].isOpen;
}

bool GamePlayer::KnowDiary(DiaryType _type) {
    auto i = static_cast<size_t>(_type);
    if (i >= MyDiarys.size()) return false;
    MyDiarys[i] = true;
    return true;
}

bool GamePlayer::KnowsDiary(DiaryType _type) const {
    auto i = static_cast<size_t>(_type);
    return i < MyDiarys.size() && MyDiarys[i];
}

bool GamePlayer::LoadTuto() {
    if (!g_kDataMgr().LoadTutoData()) return false;
    tuToClear = g_kDataMgr().M_Tuto_Data.MyTutos().front().isClear;
    return true;
}

// The object counts come from the scene; a count no room can have would
// build (and save) millions of records.
void GamePlayer::CheckEventCounts() {
    // Works through pointers so that the corrected count lands in the member itself: -3 becomes 0,
    // and a count over the limit becomes kMaxEventCount.
    for (auto [field, count] :
         {std::pair{"_ep1EventCount", &_ep1EventCount}, {"_ep2EventCount", &_ep2EventCount}}) {
        if (*count >= 0 && *count <= kMaxEventCount) continue;
        engine::Log::Error(
            "scene \"" + (gameObject()->scene() ? gameObject()->scene()->name : std::string("?")) +
            "\", object \"" + gameObject()->name + "\": GamePlayer." + field + " " + std::to_string(*count) +
            " is not a count from 0 to " + std::to_string(kMaxEventCount) + "; taken as " +
            std::to_string(*count < 0 ? 0 : kMaxEventCount));
        *count = *count < 0 ? 0 : kMaxEventCount;
    }
}

void GamePlayer::InitializeEp1() {
    for (int key = 0; key < _ep1EventCount; ++key)
        eventDatas.push_back({EPISODE::EPISODE_1, static_cast<std::uint32_t>(key), 0});
}

void GamePlayer::InitializeEp2() {
    // Appended behind episode 1's records; IndexOfEvent relies on that order.
    for (int key = 0; key < _ep2EventCount; ++key)
        eventDatas.push_back({EPISODE::EPISODE_2, static_cast<std::uint32_t>(key), 0});
}

// Restores both episodes despite its name: the file holds the records of both in one list, and
// only openNum is taken from it.
void GamePlayer::LoadEp1() {
    if (!g_kDataMgr().LoadEventData()) return;
    const auto& stored = g_kDataMgr().M_Event_Data.MyEvents();
    NoteExtras(SAVE_EVENT_NAME, stored.size(), eventDatas.size(), "object records");
    // A record's place says whose it is: its stored episode and key are only
    // checked, so that a damaged key cannot send an object's saves elsewhere.
    for (size_t i = 0; i < stored.size() && i < eventDatas.size(); ++i) {
        E_Data& held = eventDatas[i];
        if (stored[i].MyEp != held.MyEp || stored[i].MyKey != held.MyKey)
            engine::Log::Warning(SAVE_EVENT_NAME + ": record " + std::to_string(i) + " says episode " +
                                 EnumName(stored[i].MyEp) + " key " + std::to_string(stored[i].MyKey) +
                                 "; its place makes it episode " + EnumName(held.MyEp) + " key " +
                                 std::to_string(held.MyKey) + ", and its progress stays there");
        held.openNum = stored[i].openNum;
    }
}

bool GamePlayer::LoadPlace() {
    if (!g_kDataMgr().LoadPlaceData()) return false;
    mk_placeData = g_kDataMgr().Now_P_Data;
    return true;
}

// A stored option as the game can use it: slot i holds key i, the volumes lie
// in 0..1 and the language is one of the five; anything else is said and
// mended. The movement slot travels as stored.
M_Data GamePlayer::CheckedOption(M_Data m, size_t slot) {
    auto say = [&](const std::string& what) {
        engine::Log::Warning(SAVE_MENU_NAME + ": option " + std::to_string(slot) + " " + what);
    };
    // The key is mended before the value is judged, as the key picks the range. A record in slot 2
    // with key 0 becomes the language and is then checked as one.
    if (slot < static_cast<size_t>(MenuType::MAX) && ToInt(m.MyKey) != static_cast<int>(slot)) {
        say("has the key " + std::to_string(ToInt(m.MyKey)) + "; taken as " + std::to_string(slot));
        m.MyKey = static_cast<MenuType>(slot);
    }
    if (m.MyKey == MenuType::LANGUAGE) {
        int lan = static_cast<int>(m.Value);
        // A fraction also fails: 2.5 truncates to 2, which no longer equals the stored value.
        if (!(m.Value >= 0 && m.Value <= 4) || static_cast<float>(lan) != m.Value) {
            say("(language) " + std::to_string(m.Value) + " is no language; taken as 0 (Korean)");
            m.Value = 0;
        }
    } else if ((m.MyKey == MenuType::BGM || m.MyKey == MenuType::EFFECT) && !(m.Value >= 0 && m.Value <= 1)) {
        // 1.7 becomes 1 and -0.2 becomes 0. NaN fails both comparisons and takes the middle value
        // 0.5; the negated range test above is what lets it get here.
        float mended = m.Value > 1 ? 1.0f : m.Value < 0 ? 0.0f : 0.5f;
        say("value " + std::to_string(m.Value) + " lies outside 0..1; taken as " + std::to_string(mended));
        m.Value = mended;
    }
    return m;
}

void GamePlayer::LoadOption() {
    if (Preferences::Current().fullScreen) engine().display().SetFullscreen(true);
    if (!g_kDataMgr().LoadMenuData()) {
        // A new game after starting over or the ending speaks and sounds as
        // the player left the last one; a first start speaks the system's
        // language when the game has it.
        const Preferences& kept = Preferences::Current();
        if (kept.language >= 0)
            g_kOptionMgr().SetData(MenuType::LANGUAGE, static_cast<float>(kept.language));
        else if (auto lan = SystemLanguage())
            g_kOptionMgr().SetData(MenuType::LANGUAGE, static_cast<float>(ToInt(*lan)));
        if (kept.musicVolume >= 0) g_kOptionMgr().SetData(MenuType::BGM, kept.musicVolume);
        if (kept.effectVolume >= 0) g_kOptionMgr().SetData(MenuType::EFFECT, kept.effectVolume);
        return;
    }
    auto& options = g_kOptionMgr();
    options.MyOptions.clear();
    for (const M_Data& m : g_kDataMgr().M_Menu_Data.MyMenus())
        options.AddData(CheckedOption(m, options.MyOptions.size()));
    // The slots are addressed by position; a short list gets the defaults of
    // the slots it lacks so that the menu and the next save find all four.
    if (options.MyOptions.size() < static_cast<size_t>(MenuType::MAX)) {
        engine::Log::Warning(SAVE_MENU_NAME + " holds " + std::to_string(options.MyOptions.size()) +
                             " options of 4; the rest take their defaults");
        COptionMgr defaults;
        defaults.MakeNew();
        for (size_t i = options.MyOptions.size(); i < defaults.MyOptions.size(); ++i)
            options.AddData(defaults.MyOptions[i]);
    }
}

// Both episodes share eventDatas, episode 1 first. With 5 and 3 events, episode 2 key 1 is at 5 +
// 1 = 6.
int GamePlayer::IndexOfEvent(EPISODE _ep, int _key) const {
    return _ep == EPISODE::EPISODE_1 ? _key : _ep1EventCount + _key;
}

int GamePlayer::EventCount(EPISODE _ep) const {
    return _ep == EPISODE::EPISODE_1 ? _ep1EventCount : _ep2EventCount;
}

E_Data* GamePlayer::FindEvent(EPISODE _ep, int _key) {
    int i = IndexOfEvent(_ep, _key);
    // The key is checked against its own episode as well as the list. With 5 and 3 events, episode
    // 1 key 6 would otherwise reach episode 2's record at index 6.
    if (_key < 0 || _key >= EventCount(_ep) || static_cast<size_t>(i) >= eventDatas.size()) {
        engine::Log::Error("no event record for episode " + EnumName(_ep) + " key " + std::to_string(_key));
        return nullptr;
    }
    return &eventDatas[static_cast<size_t>(i)];
}

void GamePlayer::SaveEvent(int _key, EPISODE _ep, int _num) {
    // Changes only memory; the file follows with the next event save.
    if (E_Data* e = FindEvent(_ep, _key)) e->openNum = static_cast<std::uint32_t>(_num);
}

void GamePlayer::StartOver() {
    InitializeItem();
    InitializeDiary();
    tuToClear = false;
    eventDatas.clear();
    InitializeEp1();
    InitializeEp2();
    mk_placeData = freshPlace_;
    // The marks kept beside the saves go with them (the quit writes nothing now).
    Preferences::ForgetGameMarks();
    Preferences::SaveIfChanged();
}

void GamePlayer::PlayTuto() {
    // A new game begins with the tutorial: the hints of the game before go.
    Preferences& prefs = Preferences::Current();
    prefs.hintsRead = 0;
    prefs.hintsSeen.clear();
    Preferences::ForgetGameMarks();
    Preferences::SaveIfChanged();
    if (TutorialWalk* walk = TutorialWalk::Current())
        walk->StartTutoMove();
    else
        engine::Log::Warning("tutorial: the scene has no tutorial walk to start");
}

void GamePlayer::EndTuto() {
    if (ScreenFade* fade = ScreenFade::Current()) fade->ActiveUI();
    // Set even when the scene has no fade, and stored by the next SaveTutoData.
    tuToClear = true;
}

ENGINE_REGISTER(GamePlayer, GameFramework,
                .Field("ItemMgr", &GamePlayer::ItemMgr)
                    .Field("tuToClear", &GamePlayer::tuToClear)
                    .Field("_ep1EventCount", &GamePlayer::_ep1EventCount)
                    .Field("_ep2EventCount", &GamePlayer::_ep2EventCount)
                    .Field("mk_placeData", &GamePlayer::mk_placeData)
                    .Method("Initialize", &GamePlayer::Initialize)
                    .Method("PlayTuto", &GamePlayer::PlayTuto)
                    .Method("EndTuto", &GamePlayer::EndTuto))
