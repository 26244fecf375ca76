// Where the save files live and how the whole save folder is removed.
#include <filesystem>
#include <system_error>

#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/Preferences.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRemovedFolderName = "Data.removed";

// The writable data folder; "." when the engine was given none, so that an
// unset folder never turns into the file-system root.
std::string BaseFolder() {
    auto* engine = engine::Engine::CurrentOrNull();
    std::string base = engine ? engine->dataPath().string() : std::string();
    if (base.empty()) base = ".";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

fs::path FolderPath() {
    return fs::path(BaseFolder()) / "Data";
}

// Where a reset moves the save folder before deleting it.
fs::path RemovedFolderPath() {
    return fs::path(BaseFolder()) / kRemovedFolderName;
}

bool Present(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Gives the owner write and search permission on everything below `dir`, so
// that files and folders marked read-only can be removed.
void MakeWritable(const fs::path& dir) {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code pe;
        if (it->is_symlink(pe)) continue;
        fs::permissions(
            it->path(),
            it->is_directory(pe) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write,
            fs::perm_options::add, pe);
    }
}

}  // namespace

std::string GameFramework::SaveFolder() {
    return BaseFolder() + "/Data/";
}

std::string GameFramework::ReturnHere(const std::string& filename) {
    return SaveFolder() + filename;
}

// Creates the folder only: an empty placeholder file would be all that is left
// of a first save killed before its rename, and would read as a damaged save.
// The file itself appears whole, by the rename of the save.
std::string GameFramework::ReturnPath(const std::string& filename) {
    std::string error;
    if (!engine::Files::IsDirectory(FolderPath()) && !engine::Files::CreateDirectory(FolderPath(), &error))
        engine::Log::Error(error);
    return ReturnHere(filename);
}

bool GameFramework::FindFileExist(const std::string& FilePath) {
    std::error_code ec;
    return fs::is_regular_file(FilePath, ec);
}

namespace {
// Deletes a folder (or whatever stands at `p`) with everything in it, read-only
// files too; false (logged) when something stayed.
bool RemoveAll(const fs::path& p, const std::string& what) {
    if (!Present(p)) return true;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec))) MakeWritable(p);
    std::string error;
    if (engine::Files::DeleteDirectory(p, &error)) return true;
    engine::Log::Error(what + ": " + error);
    return false;
}
}  // namespace

// The folder leaves its place in one rename, so that a kill at any moment of
// the reset leaves either the whole old game or none of it; the deletion of
// the moved folder can then take its time, and a start that finds it finishes it.
void GameFramework::ResetData(const std::string& /*filename*/) {
    fs::path folder = FolderPath();
    if (Present(folder)) {
        engine::Log::Write("찾음");
        fs::path away = RemovedFolderPath();
        RemoveAll(away, "an earlier reset's folder");
        std::string error;
        if (!engine::Files::Rename(folder, away, &error)) {
            engine::Log::Error("reset of the saved data: " + error + "; deleting the files where they are");
            away = folder;
        }
        RemoveAll(away, "reset of the saved data");
    }
    // Set with no folder too: a game that was never saved (finished in one
    // sitting) must not be written by the coming quit either; and set even
    // when something stayed behind, since the player asked for a new game.
    // The next episode that starts in this run begins that new game, and
    // saves it again (CDataMgr::BeginNewGameIfReset).
    g_kDataMgr().isReset = true;
    if (GamePlayer* player = g_kDataMgr().mk_Player.Get()) player->StartOver();
}

void CDataMgr::BeginNewGameIfReset() {
    if (!isReset) return;
    isReset = false;
    engine::Log::Write("a new game begins after starting over; it is saved again");
}

void CDataMgr::FinishInterruptedReset() {
    fs::path away = RemovedFolderPath();
    if (!Present(away)) return;
    if (RemoveAll(away, "the saves of a reset that did not end"))
        engine::Log::Write("removed " + away.string() + ", the saves of a reset that did not end");
}

namespace {
// The language and the volumes belong to the player, not to the game that
// ends: they are copied beside the text speed before MenuData.json goes, and
// the new game that has no options file takes them from there.
void KeepPlayersOptions() {
    auto& options = GameFramework::g_kOptionMgr();
    options.SaveOptionData();
    const auto& slots = options.MyOptions;
    auto at = [&](MenuType type) { return static_cast<size_t>(ToInt(type)); };
    if (slots.size() <= at(MenuType::LANGUAGE)) return;
    Preferences& p = Preferences::Current();
    const float lan = slots[at(MenuType::LANGUAGE)].Value;
    if (lan >= 0 && lan <= 4) p.language = static_cast<int>(lan);
    const float music = slots[at(MenuType::BGM)].Value, effects = slots[at(MenuType::EFFECT)].Value;
    if (music >= 0 && music <= 1) p.musicVolume = music;
    if (effects >= 0 && effects <= 1) p.effectVolume = effects;
    Preferences::SaveIfChanged();
}
}  // namespace

void GameFramework::ResetData() {
    KeepPlayersOptions();
    for (const std::string* name : {&SAVE_JSON_NAME, &SAVE_DIARY_NAME, &SAVE_EVENT_NAME, &SAVE_MENU_NAME,
                                    &SAVE_TUTO_NAME, &SAVE_PLACE_NAME})
        ResetData(*name);
}

std::string GameFramework::pathForDocumentsFile(const std::string& filename) {
    std::string path = BaseFolder();
    auto* engine = engine::Engine::CurrentOrNull();
    bool ios = engine && engine->display().platform() == engine::RuntimePlatform::IPhonePlayer;
    if (ios) path = path.size() > 5 ? path.substr(0, path.size() - 5) : std::string();
    auto slash = path.rfind('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (ios) path += "/Documents";
    return path + "/" + filename;
}

std::string GameFramework::jsonString(const std::string& filename) {
    auto text = engine::Files::ReadAllText(BaseFolder() + "/" + filename);
    return text ? *text : std::string();
}
