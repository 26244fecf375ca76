/*
 * Checks the playing, pausing and timing of audio sources, and the loading of their clips, with no
 * sound device open. Time passes just through engine frames of a sixtieth of a second, so the end
 * of a clip can be foretold to the frame. The fixture writes clips of known length and one object
 * with a source. A table of scripts drives that source through sequences of operations, and the
 * remaining tests cover volume, clip changes, scene fields and clip files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Wav.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;

// Clips of known lengths in a folder of their own; no sound device is opened.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the mixer open, sources would play through it, and the state seen would no longer
        // rest on engine frames alone.
        ASSERT_FALSE(AudioMixer::Get().isOpen());
        // A parameterised test's name ("FollowTheirStates/3") holds a slash: one folder, not two.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::temp_directory_path() / ("dr_audio_" + std::to_string(::getpid()) + "_" + name);
        fs::create_directories(dir);
        WriteClip("one_second", 1.0);
        WriteClip("half_second", 0.5);
        // The clips are looked up by name in this folder, so it must be set before a test loads
        // one. TearDown empties the list again, since it outlives the fixture.
        SetAudioClipFolders({dir.string()});
        obj = engine.CreateObject("Speaker");
        source = obj->AddComponent<AudioSource>();
    }
    void TearDown() override {
        SetAudioClipFolders({});
        fs::remove_all(dir);
    }
    void WriteClip(const std::string& name, double seconds) {
        // The number of samples sets the length: 0.5 s at 8000 a second is 4000 samples.
        std::vector<std::int16_t> samples(static_cast<size_t>(seconds * 8000), 1000);
        ASSERT_TRUE(WriteWavFile(dir / (name + ".wav"), samples, 8000));
    }
    AudioClip Clip(const std::string& name) {
        std::string error;
        AudioClip c = LoadAudioClip(name, &error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    fs::path dir;
    Engine engine{EngineConfig{}};
    GameObject* obj = nullptr;
    AudioSource* source = nullptr;
};

// One step of a script: an operation, then some frames, then the state seen.
enum class Op { None, Play, Stop, Pause, UnPause };
// The operation comes first, then the frames, then the check of both states. With 0 frames the
// check sees the effect of the operation alone.
struct Step {
    Op op;
    int framesAfter;
    bool playing;
    bool paused;
};
struct Script {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Script& c, std::ostream* os) { *os << c.name; }
    // Also used as the test's name, so it must be unique and hold just letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    bool loop;
    std::vector<Step> steps;
};

class AudioSourceScripts : public AudioSourceTest, public ::testing::WithParamInterface<Script> {};

TEST_P(AudioSourceScripts, FollowTheirStates) {
    const Script& s = GetParam();
    // Every script plays the same clip of 60 frames, and the frame counts in the table rely on
    // that length.
    source->SetClip(Clip("one_second"));
    source->loop = s.loop;
    int stepNo = 0;
    for (const Step& step : s.steps) {
        switch (step.op) {
            case Op::Play:
                source->Play();
                break;
            case Op::Stop:
                source->Stop();
                break;
            case Op::Pause:
                source->Pause();
                break;
            case Op::UnPause:
                source->UnPause();
                break;
            case Op::None:
                break;
        }
        Frames(step.framesAfter);
        EXPECT_EQ(source->isPlaying(), step.playing) << "step " << stepNo;
        EXPECT_EQ(source->isPaused(), step.paused) << "step " << stepNo;
        ++stepNo;
    }
}

// The counts sit on both sides of the clip's end: after 59 frames it still plays and the 60th ends
// it. For the restart, 50 and 50 frames would pass the end if the position were kept. It still
// plays, because the second Play() began again, and 10 frames more complete the 60.
INSTANTIATE_TEST_SUITE_P(
    States, AudioSourceScripts,
    ::testing::Values(
        Script{"fresh_source_is_silent", false, {{Op::None, 5, false, false}}},
        Script{
            "one_shot_ends_with_its_clip", false, {{Op::Play, 59, true, false}, {Op::None, 1, false, false}}},
        Script{"loop_plays_on", false, {{Op::Play, 0, true, false}}},
        Script{"looping_clip_keeps_playing", true, {{Op::Play, 600, true, false}}},
        Script{"stop_ends_at_once", false, {{Op::Play, 10, true, false}, {Op::Stop, 0, false, false}}},
        Script{"paused_is_not_playing", false, {{Op::Play, 10, true, false}, {Op::Pause, 100, false, true}}},
        // 30 frames before the pause and 29 after make 59 frames of playing; the 60th ends it.
        Script{"pause_keeps_the_position",
               false,
               {{Op::Play, 30, true, false},
                {Op::Pause, 300, false, true},
                {Op::UnPause, 29, true, false},
                {Op::None, 1, false, false}}},
        Script{"unpause_of_a_stopped_source_does_nothing", false, {{Op::UnPause, 1, false, false}}},
        Script{"pause_of_a_stopped_source_does_nothing", false, {{Op::Pause, 1, false, false}}},
        Script{"pause_after_the_end_does_nothing",
               false,
               {{Op::Play, 70, false, false}, {Op::Pause, 0, false, false}}},
        Script{"play_restarts_from_the_beginning",
               false,
               {{Op::Play, 50, true, false}, {Op::Play, 50, true, false}, {Op::None, 10, false, false}}},
        Script{"play_while_paused_restarts",
               false,
               {{Op::Play, 50, true, false}, {Op::Pause, 5, false, true}, {Op::Play, 59, true, false}}},
        Script{"stop_while_paused",
               false,
               {{Op::Play, 5, true, false}, {Op::Pause, 5, false, true}, {Op::Stop, 0, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    struct {
        // The last pair is not a number, which fails every comparison and so could slip through a
        // plain clamp. It must come out as silence.
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {-0.2f, 0}, {1.7f, 1}, {std::nanf(""), 0}};
    for (auto& c : cases) {
        source->SetVolume(c.in);
        EXPECT_FLOAT_EQ(source->volume(), c.out) << c.in;
    }
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
    source->SetClip(Clip("one_second"));
    source->Play();
    Frames(10);
    // Setting a clip stops the source and does not start the new one. After Play() the new length
    // counts: 30 frames, so it plays after 29 and has ended after one more.
    source->SetClip(Clip("half_second"));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipStaysSilent) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeWrapsForLoops) {
    source->SetClip(Clip("half_second"));
    source->loop = true;
    source->Play();
    Frames(45);  // 0.75 s
    // 45 frames are 0.75 s. Less one full pass of 0.5 s, that leaves 0.25 s into the second.
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
    source->SetClip(Clip("one_second"));
    source->Play();
    obj->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Set while the object is inactive, so that the activation below finds it and starts the clip
    // without a call to Play().
    source->playOnAwake = true;
    obj->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SceneFieldsNameTheClip) {
    // The clip is given by its name, and the loader has to turn it into a loaded clip. The volume
    // differs from full and the flags are all true, so the checks show that the values came from
    // the scene.
    auto objects = nlohmann::json::parse(R"([{"name": "Music", "components": [{"type": "AudioSource",
        "fields": {"clip": "one_second", "volume": 0.25, "loop": true, "playOnAwake": true, "music": true}}]}])");
    auto built = BuildObjects(engine, objects, "scene.json");
    ASSERT_EQ(built.size(), 1u);
    auto* s = built[0]->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip().name(), "one_second");
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->music);
    EXPECT_TRUE(s->playOnAwake);

    // These are pasted in as raw JSON, so the first keeps its quotes and is a name without a file,
    // while the second is a number where a name belongs. Both must be refused with the scene file
    // and the field named.
    for (const char* bad : {R"("nothing_here")", "12"}) {
        auto j = nlohmann::json::parse(
            std::string(R"([{"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": )") +
            bad + "}}]}]");
        try {
            BuildObjects(engine, j, "scene.json");
            // Reached when nothing was thrown. It also leaves the test function, so a second bad
            // value is not tried after that.
            FAIL() << "accepted clip " << bad;
        } catch (const LoadError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("scene.json"), std::string::npos) << m;
            EXPECT_NE(m.find("AudioSource.clip"), std::string::npos) << m;
        }
    }
}

// Clip files ---------------------------------------------------------------------------------

TEST_F(AudioSourceTest, ClipLengthComesFromTheFile) {
    AudioClip c = Clip("half_second");
    EXPECT_TRUE(c.lengthKnown());
    EXPECT_DOUBLE_EQ(c.length(), 0.5);
    EXPECT_EQ(LoadAudioClip("half_second"), c) << "clips are loaded once";
}

TEST_F(AudioSourceTest, ClipErrorsNameTheSoundAndTheFault) {
    ASSERT_TRUE(Files::WriteAllText(dir / "noise.wav", "this is not a wave file"));
    // The 100 samples take 200 bytes after the header. With 20 bytes taken off the end, the header
    // still promises 200 but 180 follow.
    std::string cut = EncodeWav(std::vector<std::int16_t>(100, 0), 8000);
    cut.resize(cut.size() - 20);
    ASSERT_TRUE(Files::WriteAllText(dir / "cut.wav", cut));
    // Each row pairs a sound name with the parts its error must mention. The last two are refused
    // for the name itself: one would lead out of the clip folder, the other is empty.
    struct {
        const char* name;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing", {"\"missing\"", dir.string()}},
        {"noise", {"\"noise\"", "noise.wav", "not a RIFF/WAVE"}},
        {"cut", {"\"cut\"", "cut short"}},
        {"../secret", {"bad sound name"}},
        {"", {"bad sound name"}},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LoadAudioClip(c.name, &error)) << c.name;
        for (auto& part : c.mentions)
            EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
