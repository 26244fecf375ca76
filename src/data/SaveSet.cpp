/*
 * Replaces the save files as one set and undoes a replacement that stopped partway. Replace stages
 * the new texts, keeps copies of the present files, commits a note with a digest of each new text,
 * renames the staged files into place and then deletes the note. While the note exists
 * RollBackUnfinished goes back to the earlier files; once it is gone the new set stands, which is
 * why the kept copies are deleted only after it.
 */
#include "data/SaveSet.h"

#include <openssl/evp.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/GameFramework.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace saveset {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// SHA-256 as 64 lowercase hex digits, two per byte with the high half first (0x3f gives "3f");
// empty when hashing fails.
std::string Digest(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < size; ++i) {
        s += hex[out[i] >> 4];
        s += hex[out[i] & 15];
    }
    return s;
}

fs::path Kept(const fs::path& file) {
    fs::path p = file;
    p += kKeptSuffix;
    return p;
}

// Looks at the entry itself, so a symbolic link does not count as regular; neither does a path
// that cannot be examined.
bool IsRegular(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

const std::vector<const std::string*>& SixNames() {
    using GF = GameFramework;
    static const std::vector<const std::string*> names{&GF::SAVE_JSON_NAME,  &GF::SAVE_DIARY_NAME,
                                                       &GF::SAVE_EVENT_NAME, &GF::SAVE_TUTO_NAME,
                                                       &GF::SAVE_MENU_NAME,  &GF::SAVE_PLACE_NAME};
    return names;
}

bool IsSaveName(const std::string& name) {
    for (const std::string* n : SixNames())
        if (*n == name) return true;
    return false;
}

void RemoveKeptCopies(const fs::path& folder) {
    for (const std::string* n : SixNames()) {
        fs::path kept = Kept(folder / *n);
        std::string error;
        if (IsRegular(kept) && !engine::Files::DeleteFile(kept, &error)) engine::Log::Warning(error);
    }
}

struct Entry {
    std::string name, digest;
    bool kept = false;
};

// The note's entries; nothing when it does not read as a note (then it is no
// note this game wrote and says nothing about the files).
std::optional<std::vector<Entry>> ReadNote(const fs::path& note, long* pid) {
    auto text = engine::Files::ReadAllText(note);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("files") || !j["files"].is_array()) return std::nullopt;
    *pid = j.contains("pid") && j["pid"].is_number_integer() ? j["pid"].get<long>() : 0;
    std::vector<Entry> entries;
    for (const json& e : j["files"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("digest") ||
            !e["digest"].is_string() || !e.contains("kept") || !e["kept"].is_boolean())
            return std::nullopt;
        Entry entry{e["name"].get<std::string>(), e["digest"].get<std::string>(), e["kept"].get<bool>()};
        // Names from the note are joined to the folder and then renamed or deleted, so one unknown
        // name rejects the whole note.
        if (!IsSaveName(entry.name)) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists under
// another user. This process's own number does not count, so Replace can roll back its own failed
// pass, and neither does 0, which ReadNote gives for a missing number.
bool AliveOther(long pid) {
    return pid > 0 && pid != static_cast<long>(::getpid()) &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

void DeleteTemps(const std::vector<Member>& members) {
    for (const Member& m : members) engine::Files::DeleteFile(engine::Files::TempPathFor(m.path));
}

}  // namespace

void RollBackUnfinished(const fs::path& folder) {
    fs::path note = folder / kPendingName;
    if (!engine::Files::Exists(note)) {
        // A pass that ended but was stopped before it removed its kept copies.
        RemoveKeptCopies(folder);
        return;
    }
    long pid = 0;
    auto entries = ReadNote(note, &pid);
    if (!entries) {
        engine::Log::Warning(
            note.string() +
            " is no note of an unfinished save; removed, the save files are read as they are");
    } else if (AliveOther(pid)) {
        return;  // another running game is saving into this folder right now
    } else {
        for (const Entry& e : *entries) {
            fs::path file = folder / e.name;
            if (!IsRegular(file)) continue;
            auto text = engine::Files::ReadAllText(file);
            // The digest tells which renames happened. If two of six files were renamed before a
            // kill, those two match and are undone, while the other four still hold their earlier
            // text and are skipped.
            if (!text || Digest(*text) != e.digest) continue;  // still the earlier file
            std::string error;
            fs::path kept = Kept(file);
            if (e.kept && IsRegular(kept)) {
                if (engine::Files::Rename(kept, file, &error))
                    engine::Log::Warning(file.string() +
                                         " is newer than the rest of its set (a save that did not end); "
                                         "the earlier one is back and loaded with the others");
                else
                    engine::Log::Error(file.string() +
                                       " is newer than the rest of its set and the earlier "
                                       "one cannot be put back (" +
                                       error + ")");
            } else if (!e.kept) {
                if (engine::Files::DeleteFile(file, &error))
                    engine::Log::Warning(file.string() +
                                         " was written by a save that did not end, with no earlier file "
                                         "beside it; removed, so that the set stays as it was");
                else
                    engine::Log::Error(error);
            }
        }
    }
    // The note goes after the loop over the files, so a stop during that loop leaves it there for
    // the next start to repeat the work.
    std::string error;
    if (!engine::Files::DeleteFile(note, &error)) engine::Log::Error(error);
    RemoveKeptCopies(folder);
    engine::Files::SyncFolder(folder);
}

bool Replace(const fs::path& folder, const std::vector<Member>& members, std::string& failed,
             std::string& error) {
    fs::path note = folder / kPendingName;
    // An earlier pass of this run that failed midway and could not undo itself.
    if (engine::Files::Exists(note)) RollBackUnfinished(folder);
    auto fail = [&](const std::string& who) {
        failed = who;
        DeleteTemps(members);
        return false;
    };
    // All texts are staged before any save file is touched, so a full disk shows up here, where
    // deleting the staged files is enough to undo everything.
    for (const Member& m : members)
        if (!engine::Files::StageFile(m.path, m.sealed, &error)) return fail(m.file);
    json files = json::array();
    for (const Member& m : members) {
        // A member with no file yet is noted as not kept, which tells a rollback to delete the new
        // file instead of looking for a copy.
        bool kept = IsRegular(m.path);
        if (kept && !engine::Files::KeepCopy(m.path, Kept(m.path), &error)) {
            RemoveKeptCopies(folder);
            return fail(m.file);
        }
        files.push_back({{"name", m.file}, {"digest", Digest(m.sealed)}, {"kept", kept}});
    }
    std::string noteText = json{{"pid", static_cast<long>(::getpid())}, {"files", files}}.dump();
    // The note must be on disk before the first rename; otherwise a power cut could leave a mixed
    // set with nothing to say so.
    if (!engine::Files::StageFile(note, noteText, &error) || !engine::Files::CommitFile(note, &error) ||
        !engine::Files::SyncFolder(folder, &error)) {
        engine::Files::DeleteFile(note);
        RemoveKeptCopies(folder);
        return fail(kPendingName);
    }
    for (const Member& m : members) {
        if (engine::Files::CommitFile(m.path, &error)) continue;
        // Names the member and deletes the staged files; the return waits, since the files already
        // renamed still have to be undone through the note.
        fail(m.file);
        RollBackUnfinished(folder);
        return false;
    }
    // All members are in place by now, so faults from here on are logged and the pass still
    // succeeds.
    std::string more;
    if (!engine::Files::SyncFolder(folder, &more))
        engine::Log::Error("the save folder was not flushed to the disk (" + more + ")");
    if (!engine::Files::DeleteFile(note, &more)) engine::Log::Error(more);
    RemoveKeptCopies(folder);
    return true;
}

}  // namespace saveset
