#pragma once
// A small synthesiser that turns a text recipe into mono samples, so every
// sound of the game can be reviewed and changed as text. The recipe format is
// described in docs/animation-and-sound.md; in short, one directive per line:
//
//   sound rate=22050 length=0.8 loop=yes gain=0.9 peak=0.7 seed=3
//   tone  at=0 dur=0.3 wave=sine note=E5 to=B5 amp=0.4 attack=0.01 decay=0.2 sustain=0 release=0.3
//   noise at=0 dur=0.05 amp=0.5 lowpass=900 lowpass_to=300 highpass=80 release=0.08
//   seq   at=0 step=0.5 gate=0.9 wave=triangle amp=0.1 notes=A3 C4+E4 - E4:2
//   echo  delay=0.3 feedback=0.35 mix=0.3
//
// A word starting with "#" starts a comment. Times are seconds, frequencies hertz, notes C0..B8
// with # or b. A looping sound wraps everything that runs past its length back
// to its start, so the loop has no seam.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SynthWave { Sine, Triangle, Square, Saw, Noise };

struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    double at = 0, dur = 0.1, amp = 0.5;
    double freq = 440, freqTo = 0;           // freqTo > 0 slides there over dur
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    std::vector<double> partials;            // harmonic weights for sine voices
    double attack = 0.005, decay = 0, sustain = 1, release = 0.05;
    double lowpass = 0, lowpassTo = 0, highpass = 0;  // 0: no filter
};

struct SynthRecipe {
    int rate = 22050;
    double length = 0;  // 0: up to the end of the last voice (and its echoes)
    bool loop = false;
    double gain = 1;
    double peak = 0;  // > 0: scale so the loudest sample has this level
    std::uint32_t seed = 1;
    double echoDelay = 0, echoFeedback = 0, echoMix = 0;
    std::vector<SynthVoice> voices;
};

// Throws SynthError "<file>:<line>: <what>" for anything it does not understand.
SynthRecipe ParseSynthRecipe(std::string_view text, const std::string& fileLabel);
std::vector<std::int16_t> RenderSynthRecipe(const SynthRecipe& recipe);
// "A4" -> 440; nullopt for anything that is not a note name.
std::optional<double> NoteFrequency(std::string_view note);

struct SoundStats {
    double seconds = 0;
    double peak = 0;  // 0..1
    double rms = 0;   // 0..1
};
SoundStats MeasureSound(const std::vector<std::int16_t>& samples, int rate);

}  // namespace engine
