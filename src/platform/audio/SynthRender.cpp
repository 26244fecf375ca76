/*
 * Renders a parsed recipe into 16-bit samples and measures finished ones. RenderSynthRecipe sizes
 * one buffer of doubles, adds the voices into it, runs the echo over the mix, and only then
 * scales, fades, clamps and rounds. Voices may therefore sum above 1 along the way without being
 * clipped. One NoiseSource serves all voices in recipe order, so adding or moving a noise voice
 * changes the noise of those after it.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small and portable, so the same recipe gives the same noise on every machine.
class NoiseSource {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 is swapped for a fixed
    // non-zero value.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, which this maps onto just above -1 up to 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Eased curves sound softer than straight lines, with no audible corner.
double Envelope(const SynthVoice& v, double t) {
    // Level while the note is held. Zero attack or decay skips its branch, so nothing divides by
    // 0. With attack 0.01, decay 0.2 and sustain 0, time 0.11 is halfway down the decay and gives
    // 0.5 * 0.5 = 0.25.
    auto gate = [&](double x) {
        if (x < v.attack) return x / v.attack;
        x -= v.attack;
        if (x < v.decay) {
            double k = 1 - x / v.decay;
            return v.sustain + (1 - v.sustain) * k * k;
        }
        return v.sustain;
    };
    if (t < v.dur) return gate(t);
    if (v.release <= 0) return 0.0;
    double k = 1 - (t - v.dur) / v.release;
    // The release falls from the level reached at dur, not from the sustain level, so a note that
    // ends during its attack does not jump.
    return k <= 0 ? 0.0 : gate(v.dur) * k * k;
}

// Phase counts cycles and is expected in 0..1, as RenderVoice keeps it.
double Oscillator(const SynthVoice& v, double phase) {
    switch (v.wave) {
        case SynthWave::Sine:
            if (v.partials.empty()) return std::sin(kTwoPi * phase);
            {
                double sum = 0, weight = 0;
                for (size_t k = 0; k < v.partials.size(); ++k) {
                    sum += v.partials[k] * std::sin(kTwoPi * phase * static_cast<double>(k + 1));
                    weight += v.partials[k];
                }
                // Dividing by the total weight keeps the sum within -1..1 however many partials
                // there are; weights that are all 0 give silence.
                return weight > 0 ? sum / weight : 0.0;
            }
        case SynthWave::Triangle:
            return 1 - 4 * std::fabs(phase - 0.5);
        case SynthWave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case SynthWave::Saw:
            return 2 * phase - 1;
        case SynthWave::Noise:
            // RenderVoice draws noise from the NoiseSource and does not come here for it.
            return 0.0;
    }
    return 0.0;
}

// Share of the gap to the input that the filter closes per sample: about 0.226 for 900 Hz at a
// rate of 22050.
double OnePoleCoefficient(double cutoff, int rate) {
    return 1 - std::exp(-kTwoPi * cutoff / rate);
}

void RenderVoice(const SynthVoice& v, int rate, NoiseSource& noise, std::vector<double>& out, bool loop) {
    const double span = v.dur + v.release;
    const auto count = static_cast<size_t>(std::ceil(span * rate));
    const auto start = static_cast<size_t>(std::llround(v.at * rate));
    const size_t n = out.size();
    double phase = 0, low = 0, highLow = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double s;
        if (v.wave == SynthWave::Noise) {
            s = noise.Next();
        } else {
            double f = v.freq;
            // Slides by equal ratios, as pitch is heard: from 440 to 880 Hz the midpoint is about
            // 622, not 660. The min holds the target pitch through the release.
            if (v.freqTo > 0 && v.dur > 0) f *= std::pow(v.freqTo / v.freq, std::min(t / v.dur, 1.0));
            if (v.vibratoHz > 0) f *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t) / 12);
            s = Oscillator(v, phase);
            // Adding up the phase, instead of computing it from t, keeps the wave continuous while
            // the frequency changes.
            phase += f / rate;
            phase -= std::floor(phase);
        }
        if (v.lowpass > 0) {
            double cutoff = v.lowpass;
            // Unlike the pitch slide, this runs in a straight line over the whole span, release
            // included.
            if (v.lowpassTo > 0 && span > 0) cutoff += (v.lowpassTo - v.lowpass) * (t / span);
            low += OnePoleCoefficient(cutoff, rate) * (s - low);
            s = low;
        }
        if (v.highpass > 0) {
            highLow += OnePoleCoefficient(v.highpass, rate) * (s - highLow);
            // What is left after taking away the low-passed copy is the high part.
            s -= highLow;
        }
        size_t at = start + i;
        if (at >= n) {
            if (!loop) break;
            at %= n;
        }
        out[at] += s * v.amp * Envelope(v, t);
    }
}

void ApplyEcho(const SynthRecipe& r, std::vector<double>& buf) {
    if (r.echoMix <= 0 || buf.empty()) return;
    const auto d = static_cast<size_t>(std::max<long long>(1, std::llround(r.echoDelay * r.rate)));
    const size_t n = buf.size();
    // y is the feedback line; a loop runs round it until the echoes have died down.
    std::vector<double> y(n, 0.0);
    // One pass only reaches echoes begun in the same lap. The count covers the repeats needed to
    // fall below 0.0001, in laps, plus one: feedback 0.35, delay 0.3 and length 0.8 give 8.77 *
    // 0.375 = 3.29, so 4 + 1 = 5.
    int passes = 1;
    if (r.loop && r.echoFeedback > 0)
        passes =
            std::max(1, static_cast<int>(std::ceil(std::log(1e-4) / std::log(r.echoFeedback) * d / n)) + 1);
    for (int p = 0; p < passes; ++p)
        for (size_t i = 0; i < n; ++i) {
            double back = 0;
            if (i >= d)
                back = y[i - d];
            else if (r.loop)
                back = y[(i + n * (d / n + 1) - d) % n];
            y[i] = buf[i] + r.echoFeedback * back;
        }
    for (size_t i = 0; i < n; ++i) {
        double back = 0;
        if (i >= d)
            back = y[i - d];
        else if (r.loop)
            back = y[(i + n * (d / n + 1) - d) % n];
        // Only the delayed signal is mixed in; the dry sound keeps its full level.
        buf[i] += r.echoMix * back;
    }
}

double AutoLength(const SynthRecipe& r) {
    double end = 0;
    for (auto& v : r.voices) end = std::max(end, v.at + v.dur + v.release);
    // Leaves room for the echoes to fall to a hundredth: feedback 0.35 needs 5 delays. Without
    // feedback there is a single repeat.
    if (r.echoMix > 0 && r.echoFeedback > 0)
        end += r.echoDelay * std::ceil(std::log(0.01) / std::log(r.echoFeedback));
    else if (r.echoMix > 0)
        end += r.echoDelay;
    return end;
}

}  // namespace

std::vector<std::int16_t> RenderSynthRecipe(const SynthRecipe& r) {
    const double length = r.length > 0 ? r.length : AutoLength(r);
    const auto n = static_cast<size_t>(std::max<long long>(1, std::llround(length * r.rate)));
    std::vector<double> buf(n, 0.0);
    NoiseSource noise(r.seed);
    for (auto& v : r.voices) RenderVoice(v, r.rate, noise, buf, r.loop);
    ApplyEcho(r, buf);

    double scale = r.gain;
    if (r.peak > 0) {
        double loudest = 0;
        for (double s : buf) loudest = std::max(loudest, std::fabs(s));
        // Peak replaces gain instead of adding to it. A silent buffer keeps the gain, which avoids
        // dividing by 0.
        if (loudest > 0) scale = r.peak / loudest;
    }
    // A one-shot ends on silence even when its length cuts a tail short.
    const size_t fade = r.loop ? 0 : std::min(n, static_cast<size_t>(r.rate / 200));
    std::vector<std::int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double s = buf[i] * scale;
        // The fade covers the last 1/200 s: at 22050 it is 110 samples, scaled from 110/111 down
        // to 1/111.
        if (i + fade >= n && fade > 0) s *= static_cast<double>(n - i) / static_cast<double>(fade + 1);
        // Clamping before the cast keeps an overloud mix from overflowing 16 bits.
        s = std::clamp(s, -1.0, 1.0);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767));
    }
    return out;
}

SoundStats MeasureSound(const std::vector<std::int16_t>& samples, int rate) {
    SoundStats s;
    if (samples.empty() || rate <= 0) return s;
    double sum = 0;
    for (auto v : samples) {
        // Matches the factor used when rendering, so a full-scale sample measures as 1.
        double x = v / 32767.0;
        s.peak = std::max(s.peak, std::fabs(x));
        sum += x * x;
    }
    s.rms = std::sqrt(sum / static_cast<double>(samples.size()));
    s.seconds = static_cast<double>(samples.size()) / rate;
    return s;
}

}  // namespace engine
