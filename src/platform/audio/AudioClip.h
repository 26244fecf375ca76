#pragma once
// Sound clips by asset name ("footsteps"), found as <name>.wav or <name>.ogg in
// assets/generated/sounds (built from the recipes in assets/sounds) and then in
// assets/sounds. A clip knows its file and its length; the samples themselves
// are loaded by the mixer when it is open (platform/audio/AudioMixer.h), so
// clips work the same with no audio device at all.
//
// In scene files a clip field holds the clip's name, or null / "" for none; a
// name with no file behind it is a load error naming the clip and the folders.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClipData {
    std::string name;
    std::string file;
    double length = 0;         // seconds
    bool lengthKnown = false;  // compressed clips measured only once the mixer is open
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const AudioClipData> d) : data_(std::move(d)) {}
    bool valid() const { return static_cast<bool>(data_); }
    explicit operator bool() const { return valid(); }
    const std::string& name() const;
    const std::string& file() const;
    double length() const { return data_ ? data_->length : 0; }
    bool lengthKnown() const { return data_ && data_->lengthKnown; }
    const AudioClipData* data() const { return data_.get(); }
    bool operator==(const AudioClip& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const AudioClipData> data_;
};

// Loads (once, then from a cache) the clip of that name; an invalid clip and a
// reason when the name is malformed or no file carries it.
AudioClip LoadAudioClip(std::string_view name, std::string* error = nullptr);
// Folders searched in order. Empty (the default): <assets>/generated/sounds,
// then <assets>/sounds, where <assets> is the running engine's assets folder.
void SetAudioClipFolders(std::vector<std::string> folders);
std::vector<std::string> AudioClipFolders();
void ClearAudioClipCache();

// The scene-data codec for clip fields (see platform/Reflect.h).
class LoadContext;
template <class T, class Enable>
struct Codec;
template <>
struct Codec<AudioClip, void> {
    static constexpr const char* name = "audio clip";
    static void Read(const nlohmann::json& j, AudioClip& out, LoadContext& ctx);
};

}  // namespace engine
