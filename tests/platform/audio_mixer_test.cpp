/*
 * Checks how audio sources drive SDL_mixer, by asking the library itself what its channels are
 * doing. The fixture writes a short tone, points the clip search at its folder and opens the
 * shared mixer. The tests then play sources made in an engine and compare their channel numbers
 * with SDL_mixer's state. Channel 0 belongs to music, and effects get channels from 1 up.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Wav.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The real mixer on SDL's dummy device, as headless runs use it.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before Open(), because SDL reads it when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = fs::temp_directory_path() / ("dr_mixer_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ASSERT_TRUE(WriteWavFile(dir / "tone.wav", std::vector<std::int16_t>(22050, 2000), 22050));
        SetAudioClipFolders({dir.string()});
        ASSERT_TRUE(AudioMixer::Get().Open());
    }
    void TearDown() override {
        AudioMixer::Get().Close();
        SetAudioClipFolders({});
        fs::remove_all(dir);
    }
    fs::path dir;
    Engine engine{EngineConfig{}};
};

TEST_F(MixerTest, SourcesPlayOnTheirOwnChannelsAndVolumeIsHeardAtOnce) {
    auto* music = engine.CreateObject("Music")->AddComponent<AudioSource>();
    auto* effect = engine.CreateObject("Effect")->AddComponent<AudioSource>();
    music->SetClip(LoadAudioClip("tone"));
    music->music = true;
    music->loop = true;
    effect->SetClip(LoadAudioClip("tone"));

    music->Play();
    effect->SetVolume(0.5f);
    effect->Play();
    EXPECT_EQ(music->channel(), 0) << "music keeps its channel";
    ASSERT_GT(effect->channel(), 0);
    EXPECT_EQ(Mix_Playing(effect->channel()), 1);
    // SDL_mixer's volumes run from 0 to 128, so 0.5 is heard as 64, and 0.25 below as 32.
    EXPECT_EQ(Mix_Volume(effect->channel(), -1), 64);

    music->SetVolume(0.25f);
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    music->Pause();
    EXPECT_EQ(Mix_Paused(0), 1);
    music->UnPause();
    EXPECT_EQ(Mix_Paused(0), 0);

    // Kept aside because Stop() sets the source's own number to -1.
    int ch = effect->channel();
    effect->Stop();
    EXPECT_EQ(effect->channel(), -1);
    EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(MixerTest, ManyEffectsAtOnceGetMoreChannels) {
    std::vector<AudioSource*> sources;
    // SDL_mixer starts with 8 channels, so 40 sources at once need more to be allocated.
    for (int i = 0; i < 40; ++i) {
        auto* s = engine.CreateObject("S" + std::to_string(i))->AddComponent<AudioSource>();
        s->SetClip(LoadAudioClip("tone"));
        s->Play();
        sources.push_back(s);
    }
    for (auto* s : sources) EXPECT_GE(s->channel(), 1);
}

TEST_F(MixerTest, AChannelTakenOverIsLeftAloneByItsFormerSource) {
    auto* first = engine.CreateObject("First")->AddComponent<AudioSource>();
    auto* second = engine.CreateObject("Second")->AddComponent<AudioSource>();
    first->SetClip(LoadAudioClip("tone"));
    second->SetClip(LoadAudioClip("tone"));
    first->music = second->music = true;  // both want channel 0
    first->Play();
    second->Play();
    // The second source holds channel 0 by now, so neither this nor the stop may reach it: it must
    // play on at full volume.
    first->SetVolume(0);
    first->Stop();
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

}  // namespace
