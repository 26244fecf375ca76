/*
 * Turns a sound name into a shared, immutable record of its file and length, without loading
 * samples. A lookup tries the cache first, then checks the name, searches the folders in order and
 * measures the file it finds. Scene loading goes through the same lookup and reports its error
 * text. The folder list and the cache are process-wide and have no lock here.
 */
#include "platform/audio/AudioClip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Wav.h"

namespace engine {

namespace {
std::vector<std::string>& Folders() {
    static std::vector<std::string> f;
    return f;
}
std::map<std::string, std::shared_ptr<const AudioClipData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClipData>> c;
    return c;
}
// With no engine, or one without an assets path, the path compiled in as DR_SOURCE_ASSETS is used.
std::string AssetsRoot() {
    if (auto* e = Engine::CurrentOrNull(); e && !e->assetsPath().empty()) return e->assetsPath().string();
    return DR_SOURCE_ASSETS;
}
// Only a dot after the last slash counts: "ui.v2/click" has its dot at 2 and its slash at 5, so it
// has no extension.
bool HasExtension(const std::string& name) {
    auto dot = name.rfind('.');
    auto slash = name.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
}  // namespace

const std::string& AudioClip::name() const {
    // Returned by reference, so the empty name must outlive the call.
    static const std::string empty;
    return data_ ? data_->name : empty;
}
const std::string& AudioClip::file() const {
    static const std::string empty;
    return data_ ? data_->file : empty;
}

void SetAudioClipFolders(std::vector<std::string> folders) {
    Folders() = std::move(folders);
    // Cached names may resolve differently in the new folders. Clips already handed out keep their
    // data through their shared pointer.
    ClearAudioClipCache();
}

std::vector<std::string> AudioClipFolders() {
    if (!Folders().empty()) return Folders();
    std::string root = AssetsRoot();
    return {root + "/generated/sounds", root + "/sounds"};
}

void ClearAudioClipCache() {
    Cache().clear();
}

AudioClip LoadAudioClip(std::string_view nameView, std::string* error) {
    std::string name(nameView);
    if (auto it = Cache().find(name); it != Cache().end()) return AudioClip(it->second);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return AudioClip();
    };
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
        name.find('\\') != std::string::npos)
        return fail("bad sound name \"" + name + "\"");

    std::vector<std::string> candidates;
    std::string looked;
    for (auto& folder : AudioClipFolders()) {
        if (HasExtension(name)) {
            candidates.push_back(folder + "/" + name);
        } else {
            // Folder order outranks format: an .ogg in the first folder wins over a .wav in the
            // second.
            candidates.push_back(folder + "/" + name + ".wav");
            candidates.push_back(folder + "/" + name + ".ogg");
        }
        looked += (looked.empty() ? "" : ", ") + folder;
    }
    std::string file;
    for (auto& c : candidates)
        if (Files::Exists(c) && !Files::IsDirectory(c)) {
            file = c;
            break;
        }
    if (file.empty()) return fail("sound \"" + name + "\": no .wav or .ogg file in " + looked);

    auto data = std::make_shared<AudioClipData>();
    data->name = name;
    data->file = file;
    // The size test keeps size() - 4 from wrapping below zero.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0) {
        std::string why;
        auto info = ReadWavFileInfo(file, &why);
        if (!info) return fail("sound \"" + name + "\": " + file + ": " + why);
        data->length = info->seconds;
        data->lengthKnown = true;
    } else if (auto len = AudioMixer::Get().MeasureFile(file)) {
        // If measuring gives nothing, the clip is still valid, with length 0 and lengthKnown
        // false.
        data->length = *len;
        data->lengthKnown = true;
    }
    // Reached only on success, so a failed name is searched for again next time.
    Cache()[name] = data;
    return AudioClip(std::move(data));
}

void Codec<AudioClip, void>::Read(const nlohmann::json& j, AudioClip& out, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = AudioClip();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a sound name, found " + std::string(j.type_name()));
    std::string error;
    out = LoadAudioClip(j.get<std::string>(), &error);
    if (!out) ctx.Fail(error);
}

}  // namespace engine
