/*
 * Turns a project's JSON settings into RenderSettings and keeps one result per assets folder for
 * the life of the process. RenderSettingsFor reads through the cache, and problems with the file
 * go to the log while the caller still gets settings to draw with. The references it returns point
 * into the cache, so ForgetRenderSettings ends their life.
 */
#include "platform/render/RenderSettings.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

namespace {
// Map entries stay where they are when others are added, so a reference handed out for one folder
// survives loading another.
std::map<std::filesystem::path, RenderSettings>& Cache() {
    static std::map<std::filesystem::path, RenderSettings> c;
    return c;
}

RenderSettings Read(const std::filesystem::path& assetsDir) {
    RenderSettings s;
    auto file = assetsDir / "settings" / "project.json";
    std::string error;
    auto text = Files::ReadAllText(file, &error);
    if (!text) {
        Log::Warning(file.string() + ": cannot read the project settings (" + error +
                     "); drawing at 320x180");
        return s;
    }
    // Any bad value throws to the one handler below, which also drops what was already read: a
    // good resolution beside a pixelsPerUnit of 0 still gives 320x180 and 16.
    try {
        auto j = nlohmann::json::parse(*text);
        if (j.contains("referenceResolution")) {
            // Up to 8K: the offscreen picture is this size times the zoom.
            auto& r = j.at("referenceResolution");
            // The type is tested first because get would cut 320.5 down to 320.
            auto whole = [](const nlohmann::json& v, std::int64_t most) {
                return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= most;
            };
            if (!r.is_array() || r.size() != 2 || !whole(r[0], 7680) || !whole(r[1], 4320))
                throw std::runtime_error(
                    "\"referenceResolution\" must be [width, height], whole numbers from 1 "
                    "up to 7680 x 4320, not " +
                    r.dump().substr(0, 80));
            s.referenceWidth = r[0].get<int>();
            s.referenceHeight = r[1].get<int>();
        }
        if (j.contains("pixelsPerUnit")) {
            auto& p = j.at("pixelsPerUnit");
            if (!p.is_number() || !(p.get<double>() > 0 && p.get<double>() <= 4096))
                throw std::runtime_error("\"pixelsPerUnit\" must be a number above 0, up to 4096");
            s.pixelsPerUnit = p.get<float>();
        }
        if (j.contains("sortingLayers")) {
            s.sortingLayers = j.at("sortingLayers").get<std::vector<std::string>>();
            // Keeps at least one layer, so index 0 always names one.
            if (s.sortingLayers.empty()) s.sortingLayers = {"Default"};
        }
    } catch (const std::exception& e) {
        Log::Warning(file.string() + ": " + e.what() + "; using the default drawing settings");
        return RenderSettings{};
    }
    return s;
}
}  // namespace

int RenderSettings::SortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second)
        Log::Warning("sorting layer \"" + std::string(name) +
                     "\" is not in project.json; drawing it as \"Default\"");
    // "Default" may stand anywhere: with Back, Default, Front an unknown name gives 1. Without a
    // "Default" it gives 0, the backmost layer.
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == "Default") return static_cast<int>(i);
    return 0;
}

const RenderSettings& RenderSettingsFor(const std::filesystem::path& assetsDir) {
    auto it = Cache().find(assetsDir);
    // The defaults from a failed read are cached too, so the file is not tried again at every
    // call.
    if (it == Cache().end()) it = Cache().emplace(assetsDir, Read(assetsDir)).first;
    return it->second;
}

void ForgetRenderSettings() {
    Cache().clear();
}

}  // namespace engine
