/*
 * Turns recipe text into a SynthRecipe, one text line at a time. Each line loses its comment, is
 * split into a directive and key=value settings held in a Line, and then goes to the branch for
 * its directive, which fills the recipe's global fields or appends voices. Reading a setting
 * through a Line marks its key as used, so CheckAllUsed has to come after the last read. A seq
 * line is unrolled here into ordinary voices, so rendering needs no notion of sequences. The first
 * mistake throws a SynthError and ends the whole parse.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "platform/audio/Synth.h"

namespace engine {

namespace {

// One recipe line: its directive and key=value settings, remembering which
// keys were read so that a misspelt key is an error rather than silence.
class Line {
public:
    Line(std::string file, int number) : file_(std::move(file)), number_(number) {}

    // Being [[noreturn]], it lets functions such as Flag end on a failure without a dummy return
    // value after it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw SynthError(file_ + ":" + std::to_string(number_) + ": " + what);
    }

    // A repeated key is an error instead of the last one winning. The key is moved only after the
    // check, because the message still needs it.
    void Set(std::string key, std::string value) {
        if (values_.count(key)) Fail("\"" + key + "\" is given twice");
        values_[std::move(key)] = std::move(value);
    }
    // Does not mark the key as used: a caller that finds a key here must still read it, or
    // CheckAllUsed rejects the line.
    bool Has(const std::string& key) const { return values_.count(key) > 0; }

    // Marks the key even when it is absent, which does no harm because CheckAllUsed walks only the
    // keys that were given.
    std::string Text(const std::string& key, std::string fallback) {
        used_.insert(key);
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }

    // The range applies to given values only; the fallback comes back unchecked.
    double Number(const std::string& key, double fallback, double lo, double hi) {
        used_.insert(key);
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const std::string& s = it->second;
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must fill the whole value, so "0.5s" fails because parsing stops at the "s".
        // The finite test is needed because from_chars accepts "nan", which would slip through
        // both range comparisons below.
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            Fail("\"" + key + "\" must be a number, not \"" + s + "\"");
        if (v < lo || v > hi) {
            std::ostringstream msg;
            msg << "\"" << key << "\" must lie between " << lo << " and " << hi << ", not " << s;
            Fail(msg.str());
        }
        return v;
    }

    bool Flag(const std::string& key, bool fallback) {
        std::string s = Text(key, fallback ? "yes" : "no");
        if (s == "yes" || s == "true" || s == "1") return true;
        if (s == "no" || s == "false" || s == "0") return false;
        Fail("\"" + key + "\" must be yes or no, not \"" + s + "\"");
    }

    // Reads a pitch given either as a note or in hertz. With neither present, Number hands back
    // the fallback.
    double Frequency(const std::string& noteKey, const std::string& freqKey, double fallback) {
        if (Has(noteKey) && Has(freqKey)) Fail("give \"" + noteKey + "\" or \"" + freqKey + "\", not both");
        if (Has(noteKey)) {
            std::string n = Text(noteKey, "");
            auto f = NoteFrequency(n);
            if (!f) Fail("\"" + n + "\" is not a note (like A4, C#3, Bb2)");
            return *f;
        }
        return Number(freqKey, fallback, 1, 20000);
    }

    // Call it once the directive has read everything it knows; a key still unmarked by then is one
    // that directive does not have.
    void CheckAllUsed() const {
        for (auto& [k, v] : values_)
            if (!used_.count(k)) Fail("unknown setting \"" + k + "\"");
    }

private:
    std::string file_;
    int number_;
    std::map<std::string, std::string> values_;
    std::set<std::string> used_;
};

// Noise is not in the table, so "wave=noise" is an error; noise voices come only from the noise
// directive.
SynthWave ReadWave(Line& line, SynthWave fallback) {
    static const std::map<std::string, SynthWave> names = {{"sine", SynthWave::Sine},
                                                           {"triangle", SynthWave::Triangle},
                                                           {"square", SynthWave::Square},
                                                           {"saw", SynthWave::Saw}};
    std::string s = line.Text("wave", "");
    if (s.empty()) return fallback;
    auto it = names.find(s);
    if (it == names.end()) line.Fail("unknown wave \"" + s + "\" (sine, triangle, square or saw)");
    return it->second;
}

// The settings voices share: level, envelope, filters, vibrato and harmonics.
void ReadShape(Line& line, SynthVoice& v) {
    // The voice's own defaults serve as fallbacks here, so a setting left out keeps the value from
    // SynthVoice.
    v.amp = line.Number("amp", v.amp, 0, 1);
    v.attack = line.Number("attack", v.attack, 0, 60);
    v.decay = line.Number("decay", v.decay, 0, 60);
    v.sustain = line.Number("sustain", v.sustain, 0, 1);
    v.release = line.Number("release", v.release, 0, 60);
    v.lowpass = line.Number("lowpass", 0, 0, 20000);
    v.lowpassTo = line.Number("lowpass_to", 0, 0, 20000);
    // RenderVoice looks at lowpassTo only while lowpass is above 0, so a lone "lowpass_to" would
    // otherwise be ignored without a word.
    if (v.lowpassTo > 0 && v.lowpass <= 0) line.Fail("\"lowpass_to\" needs a \"lowpass\" to start from");
    v.highpass = line.Number("highpass", 0, 0, 20000);
    v.vibratoHz = line.Number("vibrato", 0, 0, 50);
    // In semitones. It defaults to 0, so "vibrato" without "depth" leaves the pitch unbent.
    v.vibratoDepth = line.Number("depth", 0, 0, 12);
    // The position in the list picks the harmonic: "1,0.5,0.25" weighs the base frequency, its
    // double and its triple.
    std::string partials = line.Text("partials", "");
    if (!partials.empty()) {
        std::stringstream ss(partials);
        std::string part;
        // An empty item as in "1,,0.5" fails because it holds no number, while a trailing comma
        // passes since getline yields nothing after it.
        while (std::getline(ss, part, ',')) {
            double w = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), w);
            if (ec != std::errc() || end != part.data() + part.size() || w < 0 || w > 1)
                line.Fail("\"partials\" must be weights 0..1 separated by commas, not \"" + partials + "\"");
            v.partials.push_back(w);
        }
    }
}

// "A3", "A3:2", "A3+C4+E4:4", "-" or "-:2" -> the notes of one step and its length in steps.
void ExpandSeq(Line& line, const std::string& notes, const SynthVoice& shape, double at, double step,
               double gate, std::vector<SynthVoice>& out) {
    // Walks the tokens with a running time t. With at=0, step=0.5 and gate=0.9, "A3 C4+E4 - E4:2"
    // puts A3 at 0 for 0.45 s, C4 and E4 together at 0.5, nothing at 1.0, and E4 at 1.5 for 0.9 s.
    std::stringstream ss(notes);
    std::string token;
    double t = at;
    bool any = false;
    while (ss >> token) {
        any = true;
        double steps = 1;
        std::string chord = token;
        if (auto colon = token.find(':'); colon != std::string::npos) {
            chord = token.substr(0, colon);
            std::string n = token.substr(colon + 1);
            // The length may be a fraction, so "A3:0.5" takes half a step. It must be above 0,
            // which keeps t moving forward.
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), steps);
            if (ec != std::errc() || end != n.data() + n.size() || steps <= 0 || steps > 64)
                line.Fail("bad length in \"" + token + "\" (a number of steps after the colon)");
        }
        // A rest adds no voice, but its length has been checked and still advances t below.
        if (chord != "-") {
            std::stringstream cs(chord);
            std::string name;
            while (std::getline(cs, name, '+')) {
                auto f = NoteFrequency(name);
                if (!f) line.Fail("\"" + name + "\" in \"" + token + "\" is not a note");
                SynthVoice v = shape;
                v.at = t;
                // The gate shortens only the held part. The next step starts on time all the same,
                // and the release may sound on into it.
                v.dur = step * steps * gate;
                v.freq = *f;
                out.push_back(v);
            }
        }
        t += step * steps;
    }
    // Counts tokens, not notes: a line of rests alone passes here and simply adds no voices.
    if (!any) line.Fail("\"notes\" lists no notes");
}

}  // namespace

// Goes through MIDI note numbers, where A4 is 69 and twelve steps double the frequency. "C4" gives
// 12 * (4 + 1) + 0 = 60, nine semitones below A4, or about 261.6 Hz.
std::optional<double> NoteFrequency(std::string_view note) {
    // A and B have the highest offsets because the octave number changes at C, not at A.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note.size() > 3) return std::nullopt;
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semi = semis[letter - 'A'];
    size_t at = 1;
    // The offset may leave 0..11 and still come out right: "B#3" gets 12 and equals C4, "Cb4" gets
    // -1 and equals B3.
    if (note[at] == '#') {
        ++semi;
        ++at;
    } else if (note[at] == 'b') {
        --semi;
        ++at;
    }
    // The length test comes first so that "C#", which has no octave digit, is turned away before
    // note[at] would read past its end. It also rejects leftovers such as "A44".
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return std::nullopt;
    int octave = note[at] - '0';
    int midi = 12 * (octave + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SynthRecipe ParseSynthRecipe(std::string_view text, const std::string& fileLabel) {
    SynthRecipe r;
    bool haveSound = false, haveEcho = false;
    std::stringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts blank and comment lines too, so the numbers in error messages match the text.
        ++number;
        // A comment starts a word, so sharps (G#3) stay notes.
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                raw.erase(i);
                break;
            }
        Line line(fileLabel, number);
        std::string rest = raw, notes;
        bool haveNotes = false;
        // Note lists contain spaces, which the word splitting below would tear apart, so
        // everything after "notes=" belongs to the list. That is why it must come last: an
        // "amp=0.1" behind it would be taken for a note and fail.
        if (auto n = raw.find("notes="); n != std::string::npos) {
            rest = raw.substr(0, n);
            notes = raw.substr(n + 6);
            haveNotes = true;
        }
        std::stringstream words(rest);
        std::string directive, word;
        if (!(words >> directive)) {
            if (haveNotes) line.Fail("\"notes\" outside a seq line");
            continue;
        }
        while (words >> word) {
            auto eq = word.find('=');
            // Both sides of the "=" must have text, so a stored value is never empty.
            if (eq == std::string::npos || eq == 0 || eq + 1 == word.size())
                line.Fail("\"" + word + "\" is not a key=value setting");
            line.Set(word.substr(0, eq), word.substr(eq + 1));
        }
        if (haveNotes && directive != "seq") line.Fail("\"notes\" belongs on a seq line");

        if (directive == "sound") {
            if (haveSound) line.Fail("a recipe has one sound line");
            haveSound = true;
            // A fractional rate is cut to a whole number; the range is checked first, so the cast
            // stays within int.
            r.rate = static_cast<int>(line.Number("rate", r.rate, 8000, 96000));
            r.length = line.Number("length", 0, 0, 600);
            r.loop = line.Flag("loop", false);
            r.gain = line.Number("gain", 1, 0, 16);
            r.peak = line.Number("peak", 0, 0, 1);
            r.seed = static_cast<std::uint32_t>(line.Number("seed", 1, 0, 4294967295.0));
            // Wrapping and the start check at the end of the parse both rely on an explicit
            // length, as 0 stands for automatic.
            if (r.loop && r.length <= 0) line.Fail("a looping sound needs a length");
        } else if (directive == "tone" || directive == "noise") {
            SynthVoice v;
            // The noise branch never reads "wave", "note", "freq" or "to", so CheckAllUsed rejects
            // them on a noise line.
            v.wave = directive == "noise" ? SynthWave::Noise : ReadWave(line, SynthWave::Sine);
            v.at = line.Number("at", 0, 0, 600);
            v.dur = line.Number("dur", v.dur, 0, 600);
            if (directive == "tone") {
                v.freq = line.Frequency("note", "freq", 440);
                if (line.Has("to")) {
                    std::string to = line.Text("to", "");
                    // A note is tried first. The two forms cannot be confused, since a note starts
                    // with a letter A to G and a number in hertz does not.
                    auto f = NoteFrequency(to);
                    double hz = 0;
                    auto [end, ec] = std::from_chars(to.data(), to.data() + to.size(), hz);
                    if (f)
                        v.freqTo = *f;
                    else if (ec == std::errc() && end == to.data() + to.size() && hz >= 1 && hz <= 20000)
                        v.freqTo = hz;
                    else
                        line.Fail("\"to\" must be a note or a frequency, not \"" + to + "\"");
                }
            }
            ReadShape(line, v);
            r.voices.push_back(v);
        } else if (directive == "seq") {
            if (!haveNotes) line.Fail("a seq line needs notes=... at its end");
            // A template for the whole line: ExpandSeq copies it for each note and sets at, dur
            // and freq in the copy.
            SynthVoice shape;
            shape.wave = ReadWave(line, SynthWave::Sine);
            double at = line.Number("at", 0, 0, 600);
            double step = line.Number("step", 0.25, 0.01, 60);
            double gate = line.Number("gate", 1, 0.01, 1);
            ReadShape(line, shape);
            ExpandSeq(line, notes, shape, at, step, gate, r.voices);
        } else if (directive == "echo") {
            if (haveEcho) line.Fail("a recipe has one echo line");
            haveEcho = true;
            r.echoDelay = line.Number("delay", 0.25, 0.005, 5);
            // Staying below 1 makes each repeat quieter than the last; the renderer's tail
            // estimates divide by the logarithm of this value.
            r.echoFeedback = line.Number("feedback", 0.3, 0, 0.95);
            r.echoMix = line.Number("mix", 0.3, 0, 1);
        } else {
            line.Fail("unknown directive \"" + directive + "\" (sound, tone, noise, seq or echo)");
        }
        line.CheckAllUsed();
    }
    // Also reached by a recipe whose seq lines hold only rests.
    if (r.voices.empty())
        throw SynthError(fileLabel + ": the recipe makes no sound (no tone, noise or seq line)");
    // Tails may wrap round a loop; a note that starts past its end would land on its start.
    if (r.loop)
        for (auto& v : r.voices)
            if (v.at >= r.length) {
                std::ostringstream msg;
                msg << fileLabel << ": a sound starts at " << v.at << " s, at or after the end of the "
                    << r.length << " s loop";
                throw SynthError(msg.str());
            }
    return r;
}

}  // namespace engine
