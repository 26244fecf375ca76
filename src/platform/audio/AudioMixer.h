#pragma once
// The process's one connection to the sound device (SDL_mixer). The app opens
// it once after starting its backend (Open) and closes it before SDL shuts
// down (Close); if the app has not, the first sound played after a backend
// has started SDL opens it. Until it is open, or when opening fails, audio
// sources keep their whole play state in game time and nothing is heard: that
// is how tests and runs without a sound card behave, identically.
//
// Channel 0 is kept for music (one music source heard at a time); effects
// take any free channel, and more channels are made when all are busy. Each
// channel remembers which source started it, so a source never stops or
// changes a channel that another source has taken over since.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;

class AudioMixer {
public:
    static AudioMixer& Get();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Idempotent. On failure logs once ("audio: ...") and stays closed.
    bool Open();
    void Close();
    // For a process about to end: silences every channel and lets go
    // of it without closing it. Closing waits for the audio thread, which can
    // sit for a second or more on a sound server that has only just been
    // reached; the process's end closes the device instead, at no wait.
    void DetachForExit();
    bool isOpen() const { return open_; }

    // A fresh id for a source, so channels know their owner.
    std::uint64_t NewOwner() { return nextOwner_++; }
    // The channel now playing the clip for `owner`, or -1 (closed, or the clip would not load).
    int Play(const AudioClip& clip, bool loop, float volume, bool music, std::uint64_t owner);
    // These do nothing unless `owner` still holds `channel`.
    void Halt(int channel, std::uint64_t owner);
    void Pause(int channel, std::uint64_t owner);
    void Resume(int channel, std::uint64_t owner);
    void SetVolume(int channel, std::uint64_t owner, float volume);
    bool Owns(int channel, std::uint64_t owner) const;

    // Length in seconds of a file the mixer can decode; nullopt while closed.
    std::optional<double> MeasureFile(const std::string& file);

private:
    AudioMixer() = default;
    Mix_Chunk* Chunk(const std::string& file);
    void FreeChunks();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    bool open_ = false;
    bool detached_ = false;
    bool subsystemStarted_ = false;
    bool failureLogged_ = false;
    bool autoOpenTried_ = false;
    std::uint64_t nextOwner_ = 1;
    std::vector<std::uint64_t> owners_;  // per channel; 0 = nobody
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
};

}  // namespace engine
