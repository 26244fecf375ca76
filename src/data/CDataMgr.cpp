/*
 * Moves the player's progress and options between memory and six encrypted files. A save runs
 * Prepare, whose gather method rebuilds a record list from mk_Player or the options manager and
 * turns it into text, then Seal; SaveOne writes the one result, while SaveAll collects the results
 * for WriteSet. A load runs PresentFile, ReadPlain and a parse, and fills the same record lists,
 * from which GamePlayer copies the values. Both directions get their key from KeyFor, so without
 * readable key settings neither works. mk_Player must be set before a save, but loads do not use
 * it.
 */
#include "data/CDataMgr.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/GameFramework.h"
#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/ItemManager.h"
#include "data/Preferences.h"
#include "data/SaveJson.h"
#include "data/SaveSet.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {
using GF = GameFramework;
}

// Returns false only when already initialized. The flag is set only if a save is found, so on a
// first start this returns true while IsInitialized stays false, and a later call looks again.
bool CDataMgr::Initialize() {
    if (m_bInitialized) return false;
    if (FindExistSaveData()) m_bInitialized = true;
    return true;
}

bool CDataMgr::Release() {
    m_bInitialized = false;
    return true;
}

// Only the item file is looked for; the other five have no say in whether a save exists.
bool CDataMgr::FindExistSaveData() const {
    return GF::FindFileExist(GF::ReturnHere(GF::SAVE_JSON_NAME));
}

template <class T>
std::string CDataMgr::ToJson(const std::vector<T>& list) {
    return SaveJson::ToJson(list);
}
template <class T>
std::vector<T> CDataMgr::FromJson(const std::string& json) {
    return SaveJson::FromJson<T>(json);
}
// The template bodies are in this .cpp, so other files can link only against the types
// instantiated here. A new record type needs a line in both groups.
template std::string CDataMgr::ToJson(const std::vector<ItemData>&);
template std::string CDataMgr::ToJson(const std::vector<Diary>&);
template std::string CDataMgr::ToJson(const std::vector<E_Data>&);
template std::string CDataMgr::ToJson(const std::vector<T_Data>&);
template std::string CDataMgr::ToJson(const std::vector<M_Data>&);
template std::vector<ItemData> CDataMgr::FromJson(const std::string&);
template std::vector<Diary> CDataMgr::FromJson(const std::string&);
template std::vector<E_Data> CDataMgr::FromJson(const std::string&);
template std::vector<T_Data> CDataMgr::FromJson(const std::string&);
template std::vector<M_Data> CDataMgr::FromJson(const std::string&);

const std::string* CDataMgr::KeyFor(const std::string& file) {
    auto* engine = engine::Engine::CurrentOrNull();
    // With no engine running, the settings come from the source tree's assets instead.
    std::filesystem::path settings =
        SaveKeys::DefaultFile(engine ? engine->assetsPath() : std::filesystem::path(DR_SOURCE_ASSETS));
    // The keys are cached together with the path they came from, so a changed assets path loads
    // them afresh.
    if (!keys_ || keysFrom_ != settings) {
        std::string error;
        keys_ = SaveKeys::Load(settings, &error);
        keysFrom_ = settings;
        if (!keys_) {
            engine::Log::Error("save keys: " + error + "; saved data can be neither read nor written");
            keysFrom_.clear();  // try again at the next save or load
            return nullptr;
        }
    }
    return keys_->For(file);
}

// Saving ---------------------------------------------------------------------------

// Seals one file's plain text with its key; nullopt (logged) when it cannot.
std::optional<CDataMgr::PendingFile> CDataMgr::Seal(const std::string& file, std::string path,
                                                    const std::string& plain) {
    const std::string* key = KeyFor(file);
    if (!key) {
        engine::Log::Error(file + " was not saved: no key text");
        return std::nullopt;
    }
    std::string sealed = GF::Encrypt(plain, *key);
    // An empty result counts as a cipher failure. Writing it would replace a good save with an
    // empty file, which the next load could not read.
    if (sealed.empty()) {
        engine::Log::Error(file + " was not saved: the cipher failed");
        return std::nullopt;
    }
    return PendingFile{file, std::move(path), std::move(sealed)};
}

// The six are replaced as a set (data/SaveSet.h): a kill or a failure at any
// step leaves the earlier set, or gives it back at the next start.
void CDataMgr::WriteSet(const std::vector<PendingFile>& files) {
    // Reached with nothing when no file could be prepared; front() below needs at least one entry.
    // The folder is taken from the first path, so all members must share it.
    if (files.empty()) return;
    std::vector<saveset::Member> members;
    for (const auto& f : files) members.push_back({f.file, f.path, f.sealed});
    std::string failed, error;
    if (!saveset::Replace(std::filesystem::path(files.front().path).parent_path(), members, failed, error))
        engine::Log::Error(failed + " was not saved (" + error + "); the earlier save files are all kept");
}

// What each of the six holds, gathered into its record list from the player's
// progress or the options; nullopt with the reason when there is nothing to
// gather from (the list is emptied all the same).
std::optional<std::string> CDataMgr::ItemsText(std::string& why) {
    // The list is a reference to the manager's own holder, the same one LoadJsonData fills, so a
    // save overwrites what the last load left there.
    auto& list = M_Item_Data.MyItems();
    list.clear();
    ItemManager* items = mk_Player ? mk_Player->ItemMgr.Get() : nullptr;
    if (!items) {
        why = "the player has no item manager";
        return std::nullopt;
    }
    // The index becomes the item's type, and GamePlayer::LoadItem reads the records back by
    // position, so each item needs a record, gained or not.
    for (size_t i = 0; i < items->MyItems.size(); ++i)
        list.push_back({static_cast<ItemType>(i), static_cast<bool>(items->MyItems[i])});
    return ToJson(list);
}

std::optional<std::string> CDataMgr::DiaryText(std::string& why) {
    auto& list = M_Diary_Data.MyDiarys();
    list.clear();
    if (!mk_Player) {
        why = "no player progress";
        return std::nullopt;
    }
    // One record for each entry, opened or not, because GamePlayer::LoadDiary matches them by
    // position.
    for (size_t i = 0; i < mk_Player->MyDiarys.size(); ++i)
        list.push_back({static_cast<DiaryType>(i), static_cast<bool>(mk_Player->MyDiarys[i])});
    return ToJson(list);
}

std::optional<std::string> CDataMgr::EventText(std::string& why) {
    auto& list = M_Event_Data.MyEvents();
    list.clear();
    if (!mk_Player) {
        why = "no player progress";
        return std::nullopt;
    }
    // The order must stay as it is in eventDatas, episode 1's records before episode 2's:
    // GamePlayer::LoadEp1 goes by position and only warns when the stored episode or key differs.
    for (const E_Data& e : mk_Player->eventDatas) list.push_back(e);
    return ToJson(list);
}

std::optional<std::string> CDataMgr::TutoText(std::string& why) {
    auto& list = M_Tuto_Data.MyTutos();
    list.clear();
    if (!mk_Player) {
        why = "no player progress";
        return std::nullopt;
    }
    // The list holds this single record, and GamePlayer::LoadTuto reads only the front one.
    list.push_back({1, mk_Player->tuToClear});
    return ToJson(list);
}

std::optional<std::string> CDataMgr::MenuText(std::string& why) {
    auto& options = GF::g_kOptionMgr();
    // Must come before the slots are read: it brings the live language and volumes into MyOptions,
    // and without it the file would get the values of an earlier collection.
    options.SaveOptionData();
    auto& list = M_Menu_Data.MyMenus();
    list.clear();
    // Checked before the loop indexes slots 0 to 3. A longer list is cut to its first four.
    if (options.MyOptions.size() < 4) {
        why = "the options hold fewer than four slots";
        return std::nullopt;
    }
    for (size_t i = 0; i < 4; ++i) list.push_back(options.MyOptions[i]);
    return ToJson(list);
}

std::optional<std::string> CDataMgr::PlaceText(std::string& why) {
    if (!mk_Player) {
        why = "no player progress";
        return std::nullopt;
    }
    // Now_P_Data changes only once a player is known; otherwise it keeps the last place loaded or
    // saved.
    Now_P_Data = mk_Player->mk_placeData;
    return SaveJson::PlaceToText(Now_P_Data);
}

// The six in the order pause and quit write them. The list files say "저장"
// as they begin; the place, a bare number, does not.
const CDataMgr::SaveFile CDataMgr::kSaveFiles[] = {
    {&GF::SAVE_JSON_NAME, true, &CDataMgr::ItemsText},  {&GF::SAVE_DIARY_NAME, true, &CDataMgr::DiaryText},
    {&GF::SAVE_EVENT_NAME, true, &CDataMgr::EventText}, {&GF::SAVE_TUTO_NAME, true, &CDataMgr::TutoText},
    {&GF::SAVE_MENU_NAME, true, &CDataMgr::MenuText},   {&GF::SAVE_PLACE_NAME, false, &CDataMgr::PlaceText},
};

// Takes one file from memory to sealed text without touching the disk. Any failure is logged and
// gives nullopt, so the callers need no message of their own.
std::optional<CDataMgr::PendingFile> CDataMgr::Prepare(const SaveFile& f) {
    if (f.saysSave) engine::Log::Write("저장");
    std::string path = GF::ReturnPath(*f.name);
    std::string why;
    // Calls the row's gather method on this object through its member pointer; a null result comes
    // with the reason in why.
    std::optional<std::string> plain = (this->*f.gather)(why);
    if (!plain) {
        engine::Log::Error(*f.name + " was not saved: " + why);
        return std::nullopt;
    }
    return Seal(*f.name, std::move(path), *plain);
}

// One file alone replaces only itself.
void CDataMgr::SaveOne(const SaveFile& f) {
    auto pending = Prepare(f);
    if (!pending) return;
    std::string error;
    if (!engine::Files::WriteDurably(pending->path, pending->sealed, &error))
        engine::Log::Error(pending->file + " was not saved (" + error + "); the earlier file is kept");
}

// This and the five methods after it pick their row of kSaveFiles by position. Reordering the
// table without changing these indexes would make them save the wrong file.
void CDataMgr::SaveJsonData() {
    SaveOne(kSaveFiles[0]);
}
void CDataMgr::SaveDiaryData() {
    SaveOne(kSaveFiles[1]);
}
void CDataMgr::SaveEventData() {
    SaveOne(kSaveFiles[2]);
}
void CDataMgr::SaveTutoData() {
    SaveOne(kSaveFiles[3]);
}
void CDataMgr::SaveMenuData() {
    SaveOne(kSaveFiles[4]);
}
void CDataMgr::SavePlaceData() {
    SaveOne(kSaveFiles[5]);
}

void CDataMgr::SaveAll() {
    std::vector<PendingFile> files;
    // A file that cannot be prepared is left out and the rest go on: without an item manager, the
    // other five are still passed to WriteSet.
    for (const SaveFile& f : kSaveFiles)
        if (auto pending = Prepare(f)) files.push_back(std::move(*pending));
    WriteSet(files);
    // What the game keeps beside its six files (the sheet's tugs, the
    // notebook's mark) is written with them.
    Preferences::SaveIfChanged();
}

namespace {
// Removes the temp files ("NAME.tmp<pid>") of `names` in `folder` whose
// process is gone; a live process other than this one may be writing them.
void RemoveDeadTemps(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::error_code ec;
    // Uses the error_code forms, so a missing or unreadable folder ends the loop quietly instead
    // of throwing.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (const std::string& file : names) {
            auto owner = engine::Files::TempOwner(name, file);
            if (!owner) continue;
            // A temp file with this process's own number also counts as a leftover, since a new
            // process can be given the number of a dead one. This holds only while no save of this
            // process is under way, as at the end of GamePlayer::Start.
            bool ours = *owner == static_cast<long>(::getpid());
            // Signal 0 sends nothing and only tests whether the process exists. EPERM means it
            // exists but belongs to someone else, so the file is left alone in that case too.
            if (!ours && (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM)) break;
            std::string error;
            if (engine::Files::DeleteFile(it->path(), &error))
                engine::Log::Write("removed " + it->path().string() + ", left by a save that did not end");
            else
                engine::Log::Warning(error);
            break;
        }
    }
}
}  // namespace

// Two passes, as the files lie in two folders. The save set's own note is among the names because
// it can leave a temp file as well.
void CDataMgr::RemoveLeftoverTemps() {
    RemoveDeadTemps(GF::SaveFolder(),
                    {GF::SAVE_JSON_NAME, GF::SAVE_DIARY_NAME, GF::SAVE_EVENT_NAME, GF::SAVE_TUTO_NAME,
                     GF::SAVE_MENU_NAME, GF::SAVE_PLACE_NAME, saveset::kPendingName});
    // The preferences live beside the save folder, written the same way.
    RemoveDeadTemps(std::filesystem::path(GF::SaveFolder()).parent_path().parent_path(),
                    {Preferences::kFileName});
}

// Loading --------------------------------------------------------------------------

// A damaged file goes aside under the next free number (NAME.unreadable, then
// NAME.unreadable.1, .2, ...), never over an earlier copy; of one file's
// copies only the newest few are kept, the oldest going first.
void CDataMgr::SetAside(const std::string& path, const std::string& fault) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string base = target.filename().string() + ".unreadable";
    std::vector<std::pair<long, fs::path>> copies;  // (number, path); the bare name is 0
    std::error_code ec;
    for (auto it = fs::directory_iterator(target.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == base) {
            copies.emplace_back(0, it->path());
        } else if (name.size() > base.size() + 1 && name.compare(0, base.size() + 1, base + ".") == 0) {
            // The size test above ensures at least one character here. At most nine digits are
            // accepted, so the largest number is 999999999 and std::stol cannot overflow even a
            // 32-bit long. Names with other endings are not counted as copies and are never
            // deleted.
            std::string digits = name.substr(base.size() + 1);
            if (digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos)
                copies.emplace_back(std::stol(digits), it->path());
        }
    }
    // Sorts by number, which puts the oldest copy first and the highest number last.
    std::sort(copies.begin(), copies.end());
    // One above the highest number, not the first gap, so that numbers keep following age.
    long next = copies.empty() ? 0 : copies.back().first + 1;
    // Makes room for the copy about to be added. With copies 0, 1 and 2 and a limit of 3, copy 0
    // goes, 1 and 2 stay, and the new one becomes .3.
    for (size_t i = 0; copies.size() - i >= kKeptUnreadableCopies; ++i) {
        std::string error;
        // A copy may be a folder, since PresentFile sets those aside too, hence the directory
        // call. A failed removal is only logged and the new copy is still made.
        if (engine::Files::DeleteDirectory(copies[i].second, &error))
            engine::Log::Write("removed " + copies[i].second.string() +
                               ", the oldest kept copy of a damaged " + target.filename().string() +
                               " (the newest " + std::to_string(kKeptUnreadableCopies) + " are kept)");
        else
            engine::Log::Warning(error);
    }
    std::string aside = path + ".unreadable" + (next ? "." + std::to_string(next) : std::string());
    std::string error;
    // If the rename fails, the damaged file stays under its own name and the load still counts it
    // as missing.
    bool moved = engine::Files::Rename(path, aside, &error);
    engine::Log::Warning(path + " cannot be read (" + fault + "); " +
                         (moved ? "kept as " + aside : "could not be moved aside: " + error) +
                         "; the game goes on without it");
}

std::optional<std::string> CDataMgr::ReadPlain(const std::string& file, const std::string& path) {
    const std::string* key = KeyFor(file);
    // Without a key the fault is not the file's, so it stays in place and can be read once the
    // settings load.
    if (!key) return std::nullopt;
    std::string error;
    auto text = engine::Files::ReadAllText(path, &error);
    if (!text) {
        SetAside(path, error);
        return std::nullopt;
    }
    auto plain = GF::Decrypt(*text, *key, &error);
    if (!plain) {
        SetAside(path, error);
        return std::nullopt;
    }
    return plain;
}

// Whether a save file is there to read. Something else under its name (a
// folder) is set aside like a damaged file, so that the saves can write it.
bool CDataMgr::PresentFile(const std::string& path) {
    if (GF::FindFileExist(path)) return true;
    std::error_code ec;
    // Looks at the entry itself without following a link. A symbolic link that did not pass as a
    // file stays where it is, and so does anything whose status cannot be read.
    auto type = std::filesystem::symlink_status(path, ec).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::symlink && !ec)
        SetAside(path, type == std::filesystem::file_type::directory ? "it is a folder, not a file"
                                                                     : "it is not a plain file");
    return false;
}

// Fills holder from one list file and returns true only when it gained at least one record. If the
// file is missing, unreadable or malformed, holder keeps its old contents.
template <class T>
bool CDataMgr::LoadList(const std::string& file, std::vector<T>& holder) {
    std::string path = GF::ReturnHere(file);
    if (!PresentFile(path)) return false;
    auto plain = ReadPlain(file, path);
    if (!plain) return false;
    // Parsed into a local list first, so that a SaveFormatError halfway cannot leave holder partly
    // filled.
    std::vector<T> parsed;
    try {
        parsed = FromJson<T>(*plain);
    } catch (const SaveFormatError& e) {
        SetAside(path, e.what());
        return false;
    }
    holder.clear();
    // A valid but empty list clears holder and returns false, and the file is not set aside.
    // GamePlayer::LoadTuto relies on this when it calls front() after a true result.
    if (parsed.empty()) return false;
    holder.insert(holder.end(), parsed.begin(), parsed.end());
    return true;
}

bool CDataMgr::LoadJsonData() {
    return LoadList(GF::SAVE_JSON_NAME, M_Item_Data.MyItems());
}
bool CDataMgr::LoadDiaryData() {
    return LoadList(GF::SAVE_DIARY_NAME, M_Diary_Data.MyDiarys());
}
bool CDataMgr::LoadEventData() {
    return LoadList(GF::SAVE_EVENT_NAME, M_Event_Data.MyEvents());
}
bool CDataMgr::LoadTutoData() {
    return LoadList(GF::SAVE_TUTO_NAME, M_Tuto_Data.MyTutos());
}
bool CDataMgr::LoadMenuData() {
    return LoadList(GF::SAVE_MENU_NAME, M_Menu_Data.MyMenus());
}

// Like LoadList, but for a bare number. Now_P_Data is assigned only for 1 or 2.
bool CDataMgr::LoadPlaceData() {
    std::string path = GF::ReturnHere(GF::SAVE_PLACE_NAME);
    if (!PresentFile(path)) return false;
    auto plain = ReadPlain(GF::SAVE_PLACE_NAME, path);
    if (!plain) return false;
    int place = 0;
    try {
        place = SaveJson::PlaceFromText(*plain);
    } catch (const SaveFormatError& e) {
        SetAside(path, e.what());
        return false;
    }
    // Zero or less means no saved place and passes without a warning; the file is not set aside.
    if (place <= 0) return false;
    // 1 and 2 are the places the game writes; a larger one is no place it knows.
    if (place > 2) {
        engine::Log::Warning(path + ": the place " + std::to_string(place) +
                             " is not 0, 1 or 2; the game starts without a saved place");
        return false;
    }
    Now_P_Data = place;
    return true;
}

// GamePlayer::Start calls this before the first load, so that the loads see one complete set.
// Without a save folder there is nothing to give back.
void CDataMgr::RollBackUnfinishedSave() {
    std::filesystem::path folder = GF::SaveFolder();
    if (engine::Files::IsDirectory(folder)) saveset::RollBackUnfinished(folder);
}
