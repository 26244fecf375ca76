#pragma once
// The key texts of the six save files, read from assets/settings/keys.json:
// one member per file name, each a short word of lowercase letters.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class SaveKeys {
public:
    // Reads the settings file; nothing, with the file and the fault in
    // `error`, when it is missing, malformed or lacks a file's key.
    static std::optional<SaveKeys> Load(const std::filesystem::path& file, std::string* error);
    static std::filesystem::path DefaultFile(const std::filesystem::path& assetsDir);

    const std::string* For(const std::string& saveFile) const;

private:
    std::map<std::string, std::string> keys_;
};
