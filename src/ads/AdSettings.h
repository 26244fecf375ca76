#pragma once
// The publisher's ad account identifiers, kept in assets/settings/ads.json:
//   {"appId": "ca-app-pub-...~...", "unitId": "ca-app-pub-.../..."}
#include <filesystem>
#include <optional>
#include <string>

namespace ads {

struct AdSettings {
    std::string appId;
    std::string unitId;
};

// nullopt with `error` naming the file and the fault.
std::optional<AdSettings> ParseAdSettings(const std::string& text, const std::string& fileName,
                                          std::string* error);
std::optional<AdSettings> LoadAdSettings(const std::filesystem::path& file, std::string* error);
// assets/settings/ads.json of the running game.
std::filesystem::path AdSettingsPath(const std::filesystem::path& assetsDir);

}  // namespace ads
