#pragma once
// The six save files are replaced as one set. Their new texts are written and
// flushed beside them first; the earlier files are kept under a second name
// (NAME.prev); a small note, "SaveSet.pending", then says which new text each
// file is about to get; only then are the six renamed into place, and last the
// note goes. A start that finds the note knows the pass of renames did not end
// (a kill, a power cut, a rename that failed): every file already holding its
// new text gets its earlier one back, so the game loads the last complete set.
#include <filesystem>
#include <string>
#include <vector>

namespace saveset {

inline constexpr const char* kPendingName = "SaveSet.pending";
inline constexpr const char* kKeptSuffix = ".prev";

struct Member {
    std::string file;  // the save file's name, for messages
    std::filesystem::path path;
    std::string sealed;  // the whole new text of the file
};

// Replaces the members' files together in `folder`. On failure nothing is
// replaced (the earlier files are all back), `failed` is the member whose step
// failed (or the note's name) and `error` the fault.
bool Replace(const std::filesystem::path& folder, const std::vector<Member>& members, std::string& failed,
             std::string& error);

// Run at start-up before anything is read: after a pass of renames that did
// not end, gives every file that already held its new text its earlier one
// back (one log line each) and removes the note and the kept copies.
void RollBackUnfinished(const std::filesystem::path& folder);

}  // namespace saveset
