/*
 * Plays a clip as a small state machine timed by the engine's clock and passes each change on to
 * the mixer. Position is the time banked before the current stretch plus the game time since it
 * began, and the queries work from that without asking the device. A clip that runs out is noticed
 * on demand: the const queries test Ended, while Settle makes the change of state real. The
 * channel number may go stale, so mixer calls carry the owner id as well.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
float ClampVolume(float v) {
    return v >= 0 ? (v <= 1 ? v : 1.f) : 0.f;
}  // NaN reads as silence
}  // namespace

// The clip and volume are bound to the members directly, so loaded values do not pass through
// SetClip or SetVolume; Awake and Play clamp the volume for that reason.
void AudioSource::RegisterType() {
    RegisterComponent<AudioSource, Component>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("music", &AudioSource::music)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

namespace {
// Its initializer runs the registration during static start-up; the value itself is not used.
[[maybe_unused]] const bool registered = (AudioSource::RegisterType(), true);
}  // namespace

AudioSource::AudioSource() : owner_(AudioMixer::Get().NewOwner()) {}

double AudioSource::Now() const {
    // Without a game object there is no engine to ask, so time stands at 0.
    return gameObject() ? engine().time() : 0.0;
}

// Played at 10 s, paused at 12 s and resumed at 20 s, the source at 21 s gives 2 + (21 - 20) = 3
// s.
double AudioSource::Elapsed() const {
    if (state_ == State::Playing) return playedBefore_ + (Now() - startedAt_);
    return playedBefore_;
}

bool AudioSource::Ended() const {
    // Game time is a sum of many frame steps; a microsecond of slack keeps a 1 s clip to 60 frames.
    constexpr double kSlack = 1e-6;
    // Loops and clips of unknown length never end by themselves; they play until stopped.
    return state_ != State::Stopped && !playingLoop_ && clip_.lengthKnown() &&
           Elapsed() + kSlack >= clip_.length();
}

void AudioSource::Settle() {
    if (state_ == State::Playing && Ended()) {
        state_ = State::Stopped;
        playedBefore_ = 0;
        ReleaseChannel();
    }
}

void AudioSource::ReleaseChannel() {
    AudioMixer::Get().Halt(channel_, owner_);
    channel_ = -1;
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves playback running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = ClampVolume(v);
    AudioMixer::Get().SetVolume(channel_, owner_, volume_);
}

void AudioSource::Play() {
    // The old channel is let go first, so a restart does not leave the earlier sound playing
    // beside the new one.
    ReleaseChannel();
    if (!clip_) {
        state_ = State::Stopped;
        playedBefore_ = 0;
        return;
    }
    volume_ = ClampVolume(volume_);
    state_ = State::Playing;
    // Copied so that changing loop during playback has no effect until the next Play.
    playingLoop_ = loop;
    playedBefore_ = 0;
    startedAt_ = Now();
    // The result may be -1; the state stays Playing and game time runs on unheard.
    channel_ = AudioMixer::Get().Play(clip_, playingLoop_, volume_, music, owner_);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    playedBefore_ = 0;
    ReleaseChannel();
}

void AudioSource::Pause() {
    // A clip that has already run out becomes Stopped here, so it cannot be paused at its end.
    Settle();
    if (state_ != State::Playing) return;
    // Must be read before the state changes, because Elapsed adds the current stretch only while
    // Playing.
    playedBefore_ = Elapsed();
    state_ = State::Paused;
    AudioMixer::Get().Pause(channel_, owner_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Starts a new stretch, so the time spent paused is not counted.
    startedAt_ = Now();
    AudioMixer::Get().Resume(channel_, owner_);
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && !Ended();
}
bool AudioSource::isPaused() const {
    return state_ == State::Paused;
}

double AudioSource::time() const {
    if (state_ == State::Stopped || Ended()) return 0;
    double t = Elapsed();
    // 2.5 s into a 1 s loop gives 0.5. A length of 0, as when it is unknown, is left unwrapped.
    if (playingLoop_ && clip_.length() > 0) t = std::fmod(t, clip_.length());
    return t;
}

void AudioSource::Awake() {
    volume_ = ClampVolume(volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseChannel();
}

void AudioSource::OnApplicationPause(bool paused) {
    // Game time stands still while the app is paused; the device must too.
    if (state_ != State::Playing) return;
    if (paused)
        AudioMixer::Get().Pause(channel_, owner_);
    else
        AudioMixer::Get().Resume(channel_, owner_);
}

}  // namespace engine
