/*
 * Checks the path from a sound recipe written as text to 16-bit samples, and the WAV bytes those
 * samples can be stored in. The Wav tests encode samples, read header fields back at fixed
 * offsets, then damage or rearrange the bytes to see what the readers refuse. The Synth tests pass
 * a recipe through parsing and rendering and judge the result by sample count, energy, peak or
 * error text. The last, parameterised suite runs the shipped recipe files through the same steps
 * and holds each to its own limits.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"

using namespace engine;

namespace {

// Reads four bytes, lowest first, by starting at the highest and shifting: 0A 00 00 00 gives 10.
// The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended over the
// others.
std::uint32_t U32(const std::string& b, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}
// Low byte first, as in U32. The result is unsigned, so a caller after a sample must cast it to
// int16_t: FF 7F reads as 32767, 00 80 as 32768 and, once cast, -32768.
std::uint16_t U16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

TEST(Wav, HeaderDescribesMono16BitSamples) {
    // Both ends of the 16-bit range are included, so swapped bytes or a clamped extreme would show
    // in the sample checks below.
    std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
    std::string b = EncodeWav(samples, 22050);
    // 44 header bytes and five samples of two bytes. This must be an ASSERT, since the reads below
    // index up to the last byte without a bounds check.
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own tag and the size field, 8 bytes in all: 54 - 8 = 46.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);     // PCM format chunk size
    EXPECT_EQ(U16(b, 20), 1);       // PCM
    EXPECT_EQ(U16(b, 22), 1);       // mono
    EXPECT_EQ(U32(b, 24), 22050u);  // rate
    EXPECT_EQ(U32(b, 28), 44100u);  // bytes per second
    EXPECT_EQ(U16(b, 32), 2);       // bytes per frame
    EXPECT_EQ(U16(b, 34), 16);      // bits
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(U32(b, 40), 10u);
    // Sample n starts at byte 44 + 2n, so 44 + 6 is the fourth sample and 44 + 8 the fifth.
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 44 + 6)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 44 + 8)), -32768);

    auto info = ReadWavInfo(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_DOUBLE_EQ(info->seconds, 5.0 / 22050);
}

TEST(Wav, InfoSkipsOtherChunksAndRejectsBrokenFiles) {
    std::string b = EncodeWav(std::vector<std::int16_t>(8000, 0), 8000);
    // A LIST chunk of odd size (padded) between "fmt " and "data", as editors write them.
    std::string withList = b.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + b.substr(36);
    // The chunk declares 3 bytes but takes 4 with its pad, so a reader that steps by the declared
    // size lands one byte before "data". The RIFF size was not raised for the 12 bytes added, and
    // the file must still be accepted.
    auto info = ReadWavInfo(withList);
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->seconds, 1.0);

    // Each case breaks one thing. The "fmt " chunk ends at byte 36, so cutting there leaves a
    // sound header with no samples, while dropping one byte leaves the data chunk shorter than it
    // declares.
    struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } bad[] = {
        {"empty", "", "not a RIFF/WAVE"},
        {"text", "hello there, not a wave at all", "not a RIFF/WAVE"},
        {"cut_data", b.substr(0, b.size() - 1), "cut short"},
        {"no_data", b.substr(0, 36), "no \"data\""},
    };
    for (auto& c : bad) {
        std::string error;
        EXPECT_FALSE(ReadWavInfo(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A room's music runs to a megabyte or more: its length is read from the
// headers at the file's start, and a file cut short is still told from a whole one.
TEST(Wav, FileInfoReadsALongFileFromItsHeaders) {
    // The process id keeps test processes running side by side from writing over or deleting each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("dr_wav_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string whole = EncodeWav(std::vector<std::int16_t>(3 * 22050, 0), 22050);  // 3 s, 130 KiB
    // A chunk of 100 KiB before "fmt ": the headers lie past the part read first.
    std::string late = whole.substr(0, 12) + "junk" + std::string("\0\x90\x01\0", 4) +
                       std::string(0x19000, '\0') + whole.substr(12);
    // The size bytes 00 90 01 00 of the junk chunk read as 0x19000 = 102400, the number of zeros
    // that follow. The explicit length 4 is needed because the literal starts with a zero byte. In
    // "cut_short" a single sample, two bytes, is gone from the end.
    struct {
        const char* name;
        std::string bytes;
        double seconds;  // 0: refused
    } cases[] = {
        {"long", whole, 3.0},
        {"headers_late", late, 3.0},
        {"cut_short", whole.substr(0, whole.size() - 2), 0},
        {"short_file", EncodeWav(std::vector<std::int16_t>(100, 0), 1000), 0.1},
    };
    for (auto& c : cases) {
        const auto file = dir / (std::string(c.name) + ".wav");
        ASSERT_TRUE(Files::WriteAllText(file, c.bytes));
        std::string error;
        auto info = ReadWavFileInfo(file, &error);
        // Zero seconds marks a refusal, so a case for a valid file needs a length above zero.
        if (c.seconds > 0) {
            ASSERT_TRUE(info) << c.name << ": " << error;
            EXPECT_DOUBLE_EQ(info->seconds, c.seconds) << c.name;
        } else {
            EXPECT_FALSE(info) << c.name;
            EXPECT_NE(error.find("cut short"), std::string::npos) << c.name << ": " << error;
        }
    }
    std::string error;
    EXPECT_FALSE(ReadWavFileInfo(dir / "missing.wav", &error));
    // The error must carry the file's name, so a log tells which sound is absent.
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

// A semitone is a factor of 2^(1/12) from A4 = 440. C4 lies 9 semitones below: 440 * 2^(-9/12) =
// 261.6256. C#4 and Db4 are one pitch under two names.
TEST(Synth, NoteNamesGiveEqualTemperedFrequencies) {
    struct {
        const char* note;
        double hz;
    } cases[] = {{"A4", 440},       {"A3", 220},      {"C4", 261.6256}, {"C#4", 277.1826},
                 {"Db4", 277.1826}, {"B8", 7902.133}, {"C0", 16.3516}};
    for (auto& c : cases) {
        auto f = NoteFrequency(c.note);
        ASSERT_TRUE(f) << c.note;
        EXPECT_NEAR(*f, c.hz, 1e-3) << c.note;
    }
    // A name is a capital letter A to G, an optional # or b, then the octave, with nothing after
    // it. B8 is accepted above but A9 is not, so octave 8 is the last.
    for (const char* bad : {"H4", "A", "A9", "a4", "A#", "A4#", "Ax4", ""})
        EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(Synth, LengthIsGivenOrRunsToTheLastTail) {
    // Worked at 8000 samples a second: the tone ends at 0.25 + 0.5 + 0.25 = 1 s; the seq takes 1 +
    // 1 + 2 = 4 steps of 0.25 s, the dash using up one step. A given length wins over a longer
    // tone, both for a one-shot and for a loop.
    struct {
        const char* name;
        const char* recipe;
        size_t samples;
    } cases[] = {
        {"explicit", "sound rate=8000 length=0.5\ntone dur=2", 4000},
        {"dur_plus_release", "sound rate=8000\ntone at=0.25 dur=0.5 release=0.25", 8000},
        {"seq_of_steps", "sound rate=8000\nseq step=0.25 release=0 notes=A4 - C5:2", 8000},
        {"loop", "sound rate=8000 length=1 loop=yes\ntone at=0.9 dur=0.5", 8000},
    };
    for (auto& c : cases) {
        auto samples = RenderSynthRecipe(ParseSynthRecipe(c.recipe, c.name));
        EXPECT_EQ(samples.size(), c.samples) << c.name;
    }
}

TEST(Synth, LoopWrapsItsTailToTheStart) {
    // The note runs from 0.9 to 1.2 s in a 1 s loop, so 0.2 s, or 1600 samples, must land at the
    // front.
    auto loop = RenderSynthRecipe(
        ParseSynthRecipe("sound rate=8000 length=1 loop=yes\ntone at=0.9 dur=0.3 release=0", "l"));
    auto once =
        RenderSynthRecipe(ParseSynthRecipe("sound rate=8000 length=1\ntone at=0.9 dur=0.3 release=0", "o"));
    // Sum of squares over [from, to). It is exactly 0 only if each sample in the range is 0, which
    // lets the one-shot case compare with equality.
    auto energy = [](const std::vector<std::int16_t>& s, size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
        return e;
    };
    EXPECT_GT(energy(loop, 0, 1600), 1e6) << "the note's last 0.2 s sound at the loop's start";
    EXPECT_EQ(energy(once, 0, 1600), 0) << "a one-shot cuts it off instead";
}

TEST(Synth, PeakSetsTheLoudestSample) {
    // The tone's amp of 0.1 does not limit the result: the finished mix is scaled until its
    // loudest sample reaches the recipe's peak. The tolerance leaves room for rounding to 16 bits.
    auto s = RenderSynthRecipe(ParseSynthRecipe("sound rate=8000 peak=0.5\ntone dur=0.2 amp=0.1", "p"));
    EXPECT_NEAR(MeasureSound(s, 8000).peak, 0.5, 1e-3);
}

TEST(Synth, SameRecipeSameSamples) {
    // The noise must come from the recipe's seed alone. The two parses differ only in the source
    // name, which may serve error messages but must not change a sample.
    const char* r =
        "sound rate=8000 seed=9\nnoise dur=0.1 lowpass=2000\ntone dur=0.1 wave=saw vibrato=5 depth=1";
    EXPECT_EQ(RenderSynthRecipe(ParseSynthRecipe(r, "a")), RenderSynthRecipe(ParseSynthRecipe(r, "b")));
}

TEST(Synth, RecipeErrorsNameTheLineAndTheFault) {
    struct {
        const char* name;
        const char* recipe;
        const char* where;
        const char* what;
    } cases[] = {
        {"no_voices", "sound rate=8000\n# nothing else", "bad.txt", "makes no sound"},
        {"unknown_directive", "sound\nbeep at=0", "bad.txt:2", "unknown directive \"beep\""},
        {"unknown_key", "tone at=0 duration=1", "bad.txt:1", "unknown setting \"duration\""},
        {"not_key_value", "tone at=0 loud", "bad.txt:1", "\"loud\""},
        {"bad_number", "tone at=soon", "bad.txt:1", "\"at\" must be a number"},
        {"out_of_range", "tone amp=2", "bad.txt:1", "\"amp\" must lie between"},
        {"bad_note", "\ntone note=H4", "bad.txt:2", "\"H4\" is not a note"},
        {"note_and_freq", "tone note=A4 freq=440", "bad.txt:1", "not both"},
        {"bad_wave", "tone wave=organ", "bad.txt:1", "unknown wave \"organ\""},
        {"seq_without_notes", "seq step=0.5", "bad.txt:1", "needs notes"},
        {"bad_seq_note", "seq notes=A4 Q4", "bad.txt:1", "\"Q4\""},
        {"bad_seq_length", "seq notes=A4:x", "bad.txt:1", "bad length"},
        {"notes_on_a_tone", "tone notes=A4", "bad.txt:1", "seq line"},
        {"twice", "tone at=0 at=1", "bad.txt:1", "given twice"},
        {"loop_without_length", "sound loop=yes\ntone", "bad.txt:1", "needs a length"},
        {"starts_after_loop", "sound length=1 loop=yes\ntone at=1.5", "bad.txt", "after the end"},
        {"two_sound_lines", "sound\nsound\ntone", "bad.txt:2", "one sound line"},
    };
    for (auto& c : cases) {
        try {
            ParseSynthRecipe(c.recipe, "bad.txt");
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const SynthError& e) {
            std::string m = e.what();
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(m.rfind(c.where, 0), 0u) << c.name << ": " << m;
            EXPECT_NE(m.find(c.what), std::string::npos) << c.name << ": " << m;
        }
    }
}

TEST(Synth, SharpsAreNotComments) {
    // A # inside a note name is a sharp; at the start of a line or after a space it opens a
    // comment. The seq yields one voice for each of its two notes and the tone adds the third.
    auto r = ParseSynthRecipe("seq notes=G#3 C#4  # a comment\n# whole line\ntone note=F#2 # trailing", "c");
    ASSERT_EQ(r.voices.size(), 3u);
    EXPECT_NEAR(r.voices[0].freq, 207.652, 1e-2);
    EXPECT_NEAR(r.voices[2].freq, 92.499, 1e-2);
}

// The game's own sounds: each recipe builds, lasts about as long as its use
// needs, is neither silent nor clipping, and loops join without a click.
struct GameSound {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const GameSound& c, std::ostream* os) { *os << c.name; }
    // Serves as the recipe's file name and as the test's name suffix, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    bool loop;
    double minSeconds, maxSeconds;
    double minRms, maxRms;
};

class GameSounds : public ::testing::TestWithParam<GameSound> {};

TEST_P(GameSounds, AreAudibleAndFitTheirUse) {
    const GameSound& g = GetParam();
    std::string file = std::string(DR_SOURCE_ASSETS) + "/sounds/" + g.name + ".txt";
    auto text = Files::ReadAllText(file);
    ASSERT_TRUE(text) << file;
    // A faulty recipe throws here, and since the path is passed as the source name the message
    // points to the file.
    SynthRecipe r = ParseSynthRecipe(*text, file);
    auto samples = RenderSynthRecipe(r);
    SoundStats s = MeasureSound(samples, r.rate);
    EXPECT_EQ(r.loop, g.loop);
    EXPECT_GE(s.seconds, g.minSeconds);
    EXPECT_LE(s.seconds, g.maxSeconds);
    EXPECT_LT(s.peak, 0.95) << "leaves headroom";
    EXPECT_GE(s.rms, g.minRms);
    EXPECT_LE(s.rms, g.maxRms);
    if (g.loop) {
        // The samples are promoted to int before subtracting, so opposite extremes cannot
        // overflow. Divided by full scale, the limit of 0.05 is a jump of about 1638 steps.
        double seam = std::fabs(samples.back() - samples.front()) / 32767.0;
        EXPECT_LT(seam, 0.05) << "the loop's end meets its start";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, GameSounds,
    ::testing::Values(
        GameSound{"footsteps", true, 0.3, 1.5, 0.02, 0.3}, GameSound{"enter", false, 0.1, 2, 0.02, 0.3},
        GameSound{"click", false, 0.01, 0.2, 0.02, 0.4}, GameSound{"open", false, 0.1, 1, 0.02, 0.3},
        GameSound{"item", false, 0.2, 2, 0.02, 0.3}, GameSound{"wrong", false, 0.2, 1.5, 0.05, 0.4},
        GameSound{"door", false, 0.3, 2, 0.02, 0.3}, GameSound{"paper", false, 0.1, 1, 0.02, 0.3},
        // Background music: long enough not to tire, and quiet under the effects.
        GameSound{"bgm_ep1", true, 15, 60, 0.03, 0.15}, GameSound{"bgm_ep2", true, 15, 60, 0.03, 0.15}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
