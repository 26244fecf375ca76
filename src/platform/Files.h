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

}  // namespace engine::Files
