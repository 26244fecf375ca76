#pragma once
// A sound player on a scene object. Its state is kept in game time, so what
// the game sees (isPlaying, the end of a one-shot) is the same with or without
// a sound device and exactly repeatable in headless runs; the mixer, when
// open, makes it heard.
//
//   Stopped --Play--> Playing --Pause--> Paused --UnPause--> Playing
//   Playing --Stop / clip ends (not looping)--> Stopped
//   Play while Playing or Paused starts the clip again from its beginning.
//   Pause or UnPause in any other state does nothing.
// isPlaying is true only in Playing: a paused source is not playing.
//
// Scene fields: "clip" (a sound name), "volume" (0..1), "loop", "playOnAwake"
// (plays when the source is enabled, as scenes start) and "music" (plays on
// the music channel). Operations for scene bindings: "Play", "Stop", "Pause",
// "UnPause". Disabling the source or its object stops it.
#include <cstdint>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    bool loop = false;  // read when playback starts
    bool playOnAwake = false;
    bool music = false;  // read when playback starts

    AudioSource();

    const AudioClip& clip() const { return clip_; }
    // A new clip stops what was playing; the next Play plays the new one.
    void SetClip(AudioClip clip);
    float volume() const { return volume_; }
    // Clamped to 0..1 and heard at once.
    void SetVolume(float v);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (wrapped for loops), 0 when stopped.
    double time() const;
    // The mixer channel in use, or -1 (nothing heard).
    int channel() const { return channel_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Registers the type and its fields with the engine registry (done once at start-up).
    static void RegisterType();

private:
    enum class State { Stopped, Playing, Paused };
    double Now() const;
    double Elapsed() const;
    bool Ended() const;
    // Turns a one-shot that has run out into Stopped.
    void Settle();
    void ReleaseChannel();

    AudioClip clip_;
    float volume_ = 1;
    State state_ = State::Stopped;
    bool playingLoop_ = false;
    double startedAt_ = 0;     // game time when the current stretch of playing began
    double playedBefore_ = 0;  // seconds played before the current stretch
    int channel_ = -1;
    std::uint64_t owner_ = 0;
};

}  // namespace engine
