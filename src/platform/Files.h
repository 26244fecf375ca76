#pragma once
// Whole-file text reads and writes and folders, with errors as values.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::Files {

std::optional<std::string> ReadAllText(const std::filesystem::path& file, std::string* error = nullptr);
// Writes through a temporary file in the same folder and renames it over the
// target, so a crash never leaves a half-written file.
bool WriteAllText(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);
bool Exists(const std::filesystem::path& p);
bool IsDirectory(const std::filesystem::path& p);
bool CreateDirectory(const std::filesystem::path& dir, std::string* error = nullptr);
// Deletes the folder and everything in it; false (with the reason) when
// anything could not be removed.
bool DeleteDirectory(const std::filesystem::path& dir, std::string* error = nullptr);
bool DeleteFile(const std::filesystem::path& file, std::string* error = nullptr);
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// Files that must survive a kill or a power cut (the saves), in two halves so
// that several can be replaced together: StageFile writes the text to
// TempPathFor(file), flushes it to the disk and closes it, checking each step;
// CommitFile renames it over the target; SyncFolder makes the renames in a
// folder durable. A failed step removes the temp file, leaves the target as
// it was and names the file and the fault in `error`.
std::filesystem::path TempPathFor(const std::filesystem::path& file);
bool StageFile(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);
bool CommitFile(const std::filesystem::path& file, std::string* error = nullptr);
bool SyncFolder(const std::filesystem::path& dir, std::string* error = nullptr);
// StageFile, CommitFile and SyncFolder of its folder, for one file.
bool WriteDurably(const std::filesystem::path& file, const std::string& text, std::string* error = nullptr);
// Makes `copy` a second name of `file` (a hard link; a flushed copy where the
// file system has no links), replacing an earlier `copy`: the file's text
// stays reachable after a rename over `file`.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy,
              std::string* error = nullptr);
// How many changes to the disk the game has made so far (each write, rename
// and deletion step). A browser copies its files to lasting storage when it
// has moved.
unsigned long ChangeCount();

// Whether `name` is a temp file of `file`'s name ("NAME.tmp<pid>") and, if so, its pid.
std::optional<long> TempOwner(const std::string& name, const std::string& file);

}  // namespace engine::Files
