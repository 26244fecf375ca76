/*
 * Turns sprite names into shared SpriteData through two maps: one from full name to finished
 * sprite, one from PNG path to opened picture and parsed sidecar, so the frames of a sheet share
 * one file read. LoadSprite looks in the first map, then the second, then among the entries
 * ReadSpritesAhead left, and opens the files itself only when all three miss. The first two maps
 * have no lock and belong to the loading thread; only the read-ahead entries, guarded by a mutex,
 * pass between threads.
 */
#include "platform/render/Sprite.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Engine.h"
#include "platform/sdl/PictureFile.h"

namespace engine {

namespace {
// Empty until a folder is set: the sprites then come from the running engine's assets.
std::string& Folder() {
    static std::string folder;
    return folder;
}
// The set folder wins, then the running engine's assets, then the path built in as
// DR_SOURCE_ASSETS, which serves when no engine runs or its assets path is empty.
std::string Root() {
    if (!Folder().empty()) return Folder();
    if (auto* e = Engine::CurrentOrNull(); e && !e->assetsPath().empty())
        return e->assetsPath().string() + "/generated/sprites";
    return std::string(DR_SOURCE_ASSETS) + "/generated/sprites";
}
std::map<std::string, std::shared_ptr<const SpriteData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SpriteData>> c;
    return c;
}
// The pictures by file, with their sidecar JSON, read once for all the
// frames of a sheet.
struct PictureEntry {
    std::shared_ptr<PictureFile> picture;
    bool hasSidecar = false;
    nlohmann::json sidecar;
    std::string sidecarError;  // the sidecar is there but does not read as JSON
};
std::map<std::string, PictureEntry>& Pictures() {
    static std::map<std::string, PictureEntry> p;
    return p;
}

// The sidecar beside a picture, when there is one.
void ReadSidecar(const std::string& meta, PictureEntry& entry) {
    std::ifstream in(meta, std::ios::binary);
    // A sidecar that cannot be opened counts as absent, and the defaults of SpriteData stand.
    if (!in) return;
    entry.hasSidecar = true;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        entry.sidecar = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // The error is kept rather than reported here, since this may run on the reading thread;
        // LoadSprite returns it for each sprite of the sheet.
        entry.sidecarError = meta + ": not valid JSON: " + e.what();
    }
}

// Pictures read ahead on another thread, by file, until a load takes them.
struct ReadAhead {
    std::mutex lock;
    std::map<std::string, PictureEntry> entries;
};
// Never destroyed: a worker may still be reading while the program ends.
ReadAhead& Ahead() {
    static auto* ahead = new ReadAhead;
    return *ahead;
}
// Moves the entry out, so each is handed over once and lives on in Pictures() alone. The key must
// match character for character, so both sides build it as folder + "/" + sheet + ".png".
bool TakeReadAhead(const std::string& png, PictureEntry& out) {
    ReadAhead& a = Ahead();
    std::lock_guard<std::mutex> hold(a.lock);
    auto it = a.entries.find(png);
    if (it == a.entries.end()) return false;
    out = std::move(it->second);
    a.entries.erase(it);
    return true;
}

// Writes r only after all four values have proved to be numbers; on failure the caller's rect is
// untouched.
bool ReadRect(const nlohmann::json& j, Rect& r) {
    if (!j.is_array() || j.size() != 4) return false;
    for (auto& v : j)
        if (!v.is_number()) return false;
    r = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}
}  // namespace

void* SpritePixels(const SpriteData& sprite) {
    return sprite.picture ? PicturePixels(*sprite.picture) : nullptr;
}

const std::string& Sprite::name() const {
    // Static, so that the reference returned for an invalid sprite stays good after the call.
    static const std::string empty;
    return data_ ? data_->name : empty;
}

Vector2 Sprite::worldSize() const {
    if (!data_ || data_->pixelsPerUnit <= 0) return {};
    return {data_->rect.width / data_->pixelsPerUnit, data_->rect.height / data_->pixelsPerUnit};
}

void SetSpriteRoot(const std::string& folder) {
    Folder() = folder;
    // The sprite cache is keyed by name without the folder, so entries from the old folder would
    // otherwise answer for the new one.
    ClearSpriteCache();
}
std::string SpriteRoot() {
    return Folder();
}
void ClearSpriteCache() {
    // Sprites already handed out keep their data through their shared pointers, but do not compare
    // equal to the same name loaded again, because equality is by data pointer.
    Cache().clear();
    Pictures().clear();
    std::lock_guard<std::mutex> hold(Ahead().lock);
    Ahead().entries.clear();
}

std::string SpriteLoadFolder() {
    return Root();
}

void ReadSpritesAhead(const std::string& folder, const std::vector<std::string>& names) {
    // A set, so "door:0" and "door:1" lead to one read of door.png.
    std::set<std::string> files;
    for (const std::string& name : names) {
        std::string sheet = name.substr(0, name.find(':'));
        if (sheet.empty() || sheet.find("..") != std::string::npos || sheet.front() == '/') continue;
        files.insert(folder + "/" + sheet + ".png");
    }
    ReadAhead& a = Ahead();
    {
        std::lock_guard<std::mutex> hold(a.lock);
        // Whatever the last call read and no load has taken is dropped here.
        a.entries.clear();
    }
    for (const std::string& png : files) {
        PictureEntry entry;
        std::string why;
        entry.picture = OpenPicture(png, &why);
        if (!entry.picture) continue;  // no sprite's picture; a load says what is wrong
        ReadSidecar(png.substr(0, png.size() - 4) + ".json", entry);
        // Locked only for the insert: opening and parsing happen outside, so a load on the other
        // thread never waits for the disk.
        std::lock_guard<std::mutex> hold(a.lock);
        a.entries.emplace(png, std::move(entry));
    }
}

size_t UnloadUnusedSprites() {
    size_t gone = 0;
    for (auto it = Cache().begin(); it != Cache().end();) {
        // A count of 1 means the cache holds the only reference.
        if (it->second.use_count() == 1) {
            it = Cache().erase(it);
            ++gone;
        } else {
            ++it;
        }
    }
    // Must come after the sprites: each SpriteData holds its picture, so a picture's count falls
    // to 1 only once its unused frames have gone.
    for (auto it = Pictures().begin(); it != Pictures().end();)
        it = it->second.picture.use_count() == 1 ? Pictures().erase(it) : std::next(it);
    return gone;
}

Sprite LoadSprite(std::string_view nameView, std::string* error) {
    std::string name(nameView);
    // Only successful loads are cached, so a name that failed is tried again at each call.
    if (auto it = Cache().find(name); it != Cache().end()) return Sprite(it->second);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Sprite();
    };
    std::string sheet = name, frame;
    if (auto colon = name.find(':'); colon != std::string::npos) {
        sheet = name.substr(0, colon);
        frame = name.substr(colon + 1);
    }
    // Keeps the path inside the sprite folder. The frame part needs no such check, as it is only
    // used as a key in the sidecar.
    if (sheet.empty() || sheet.find("..") != std::string::npos || sheet.front() == '/')
        return fail("bad sprite name \"" + name + "\"");
    std::string png = Root() + "/" + sheet + ".png";
    std::string meta = Root() + "/" + sheet + ".json";

    auto data = std::make_shared<SpriteData>();
    data->name = name;
    data->file = png;
    // Indexing creates an empty entry when the sheet is new. It is erased again if the picture
    // does not open, since UnloadUnusedSprites would pass over it: a null pointer's count is 0,
    // not 1.
    auto& entry = Pictures()[png];
    if (!entry.picture && !TakeReadAhead(png, entry)) {
        std::string why;
        entry.picture = OpenPicture(png, &why);
        if (!entry.picture) {
            Pictures().erase(png);
            return fail("sprite \"" + name + "\": cannot read " + png + ": " + why);
        }
        ReadSidecar(meta, entry);
    }
    data->picture = entry.picture;
    auto [w, h] = PictureSize(*entry.picture);
    data->pictureWidth = w;
    data->pictureHeight = h;
    // The whole picture by default; a sidecar "rect" replaces it, and a named frame replaces that.
    // Pivot and pixels per unit are shared by all frames of the sheet.
    data->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (entry.hasSidecar) {
        if (!entry.sidecarError.empty()) return fail(entry.sidecarError);
        const nlohmann::json& j = entry.sidecar;
        if (j.contains("pivot")) {
            auto& p = j["pivot"];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return fail(meta + ": \"pivot\" must be [x, y]");
            data->pivot = {p[0].get<float>(), p[1].get<float>()};
        }
        if (j.contains("pixelsPerUnit")) {
            if (!j["pixelsPerUnit"].is_number() || j["pixelsPerUnit"].get<float>() <= 0)
                return fail(meta + ": \"pixelsPerUnit\" must be a positive number");
            data->pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        }
        if (j.contains("rect") && !ReadRect(j["rect"], data->rect))
            return fail(meta + ": \"rect\" must be [x, y, w, h]");
        if (!frame.empty()) {
            if (!j.contains("frames") || !j["frames"].contains(frame) ||
                !ReadRect(j["frames"][frame], data->rect))
                return fail(meta + ": no frame \"" + frame + "\"");
        }
    } else if (!frame.empty()) {
        return fail("sprite \"" + name + "\": " + meta + " is missing, so there is no frame \"" + frame +
                    "\"");
    }
    // Checked against the real picture size: a frame [48, 0, 32, 32] in a picture 64 wide ends at
    // 80 and is refused.
    if (data->rect.x < 0 || data->rect.y < 0 || data->rect.x + data->rect.width > static_cast<float>(w) ||
        data->rect.y + data->rect.height > static_cast<float>(h))
        return fail(meta + ": the rect of \"" + name + "\" lies outside the picture");
    Cache()[name] = data;
    return Sprite(std::move(data));
}

}  // namespace engine
