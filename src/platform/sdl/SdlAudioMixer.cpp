#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kStartChannels = 16;

int MixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
}  // namespace

void AudioMixer::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

AudioMixer& AudioMixer::Get() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::~AudioMixer() {
    // The app should have closed it; if SDL is already down only the memory is left to free.
    if (open_ && SDL_WasInit(SDL_INIT_AUDIO))
        Close();
    else if (!detached_)
        FreeChunks();
}

void AudioMixer::DetachForExit() {
    if (!open_) return;
    Mix_HaltChannel(-1);  // the mixer plays silence from now on
    FreeChunks();
    owners_.clear();
    open_ = false;
    detached_ = true;
}

bool AudioMixer::Open() {
    if (open_) return true;
    if (detached_) return false;
    autoOpenTried_ = true;  // a first sound does not try again what failed here
    auto failed = [&](const std::string& why) {
        if (!failureLogged_) Log::Warning("audio: " + why + "; playing on without sound");
        failureLogged_ = true;
        return false;
    };
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return failed(std::string("cannot start SDL audio: ") + SDL_GetError());
        subsystemStarted_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Stopping the audio subsystem waits for its device watcher's next
        // tick (a tenth of a second with ALSA): a window opens the device
        // before its first frame, where that wait stalls no frame, and the
        // watcher costs nothing more after it.
        std::string why = std::string("cannot open the sound device: ") + Mix_GetError();
        if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return failed(why);
    }
    Mix_AllocateChannels(kStartChannels);
    Mix_ReserveChannels(1);  // the music channel
    owners_.assign(kStartChannels, 0);
    open_ = true;
    return true;
}

void AudioMixer::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        FreeChunks();
        Mix_CloseAudio();
        owners_.clear();
        open_ = false;
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
}

void AudioMixer::FreeChunks() {
    chunks_.clear();
}

Mix_Chunk* AudioMixer::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) {
        Log::Warning("audio: cannot load " + file + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[file].reset(c);
    return c;
}

std::optional<double> AudioMixer::MeasureFile(const std::string& file) {
    if (!open_) return std::nullopt;
    Mix_Chunk* c = Chunk(file);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return std::nullopt;
    const double frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
    return c->alen / frameBytes / freq;
}

int AudioMixer::Play(const AudioClip& clip, bool loop, float volume, bool music, std::uint64_t owner) {
    // A backend that has started SDL wants sound; tests and tools that never start it stay silent.
    if (!open_ && !autoOpenTried_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        autoOpenTried_ = true;
        Open();
    }
    if (!open_ || !clip) return -1;
    Mix_Chunk* c = Chunk(clip.file());
    if (!c) return -1;
    const int loops = loop ? -1 : 0;
    int ch = music ? Mix_PlayChannel(kMusicChannel, c, loops) : Mix_PlayChannel(-1, c, loops);
    if (ch < 0 && !music) {
        // Every effect channel is busy: make more rather than drop the sound.
        int now = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(now * 2);
        owners_.resize(static_cast<size_t>(now) * 2, 0);
        ch = Mix_PlayChannel(-1, c, loops);
    }
    if (ch < 0) return -1;
    if (static_cast<size_t>(ch) >= owners_.size()) owners_.resize(static_cast<size_t>(ch) + 1, 0);
    owners_[static_cast<size_t>(ch)] = owner;
    Mix_Volume(ch, MixVolume(volume));
    return ch;
}

bool AudioMixer::Owns(int channel, std::uint64_t owner) const {
    return open_ && channel >= 0 && static_cast<size_t>(channel) < owners_.size() &&
           owners_[static_cast<size_t>(channel)] == owner;
}

void AudioMixer::Halt(int channel, std::uint64_t owner) {
    if (!Owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = 0;
}

void AudioMixer::Pause(int channel, std::uint64_t owner) {
    if (Owns(channel, owner)) Mix_Pause(channel);
}

void AudioMixer::Resume(int channel, std::uint64_t owner) {
    if (Owns(channel, owner)) Mix_Resume(channel);
}

void AudioMixer::SetVolume(int channel, std::uint64_t owner, float volume) {
    if (Owns(channel, owner)) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
