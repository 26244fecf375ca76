// Volume listeners: which sources hear a volume change, and when.
#include <gtest/gtest.h>

#include <memory>

#include "base/GameFramework.h"
#include "data/COptionMgr.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "ui/BGMControll.h"
#include "ui/ChangeSound.h"
#include "ui/SoundControll.h"
#include "ui/SoundEdit.h"

namespace {

// A menu with its two sliders, one music source and two effect sources, as an
// episode scene has them after the menu has entered the game.
class VolumeRig : public ::testing::Test {
protected:
    engine::Engine e{engine::EngineConfig{}};
    ChangeSound* holder = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectSlider = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects[2] = {};
    engine::GameObject* effectObjects[2] = {};

    void SetUp() override {
        // The option manager is shared by the whole program, so it is released before and after
        // each test; otherwise volumes stored by one test would carry over to the next.
        GameFramework::ReleaseManagers();
        GameFramework::g_kOptionMgr().MakeNew();
        auto* menu = e.CreateObject("Menu");
        holder = menu->AddComponent<ChangeSound>();
        for (bool bgm : {true, false}) {
            auto* obj = e.CreateObject(bgm ? "MusicSlider" : "EffectSlider", menu);
            auto* slider = obj->AddComponent<engine::Slider>();
            auto* edit = obj->AddComponent<SoundEdit>();
            edit->isBGM = bgm;
            (bgm ? musicSlider : effectSlider) = slider;
            // The holder reaches its sliders through this list, and isBGM tells the two editors
            // apart.
            holder->MyEditors.push_back(edit);
        }
        auto* bgmObj = e.CreateObject("Music");
        music = bgmObj->AddComponent<engine::AudioSource>();
        bgmObj->AddComponent<BGMControll>()->MyAudio = music;
        for (int i = 0; i < 2; ++i) {
            effectObjects[i] = e.CreateObject("Effect" + std::to_string(i));
            effects[i] = effectObjects[i]->AddComponent<engine::AudioSource>();
            effectObjects[i]->AddComponent<SoundControll>()->MyAudio = effects[i];
        }
        // One frame runs before Initialize so that the new components have started by the time the
        // stored volumes are sent out to them.
        e.Frame(1.0 / 60);
        holder->Initialize();
    }
    void TearDown() override { GameFramework::ReleaseManagers(); }
};

TEST_F(VolumeRig, ANewGameStartsBothSlidersAndEverySourceAtTheMiddle) {
    // SetUp sets no volume itself, so the 0.5 comes from the options made by MakeNew and reaches
    // sliders and sources through Initialize.
    EXPECT_FLOAT_EQ(musicSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(effectSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects[0]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects[1]->volume(), 0.5f);
}

TEST_F(VolumeRig, EachSliderReachesOnlyItsOwnKindOfSource) {
    struct Case {
        bool musicSlider;
        float value;
        float music, effect;
    };
    const Case cases[] = {
        {true, 0, 0, 0.5f},  // music to silence, effects untouched
        {false, 0.2f, 0, 0.2f},
        {true, 1, 1, 0.2f},
        {false, 0.75f, 1, 0.75f},
    };
    // Each row starts from the state the row before it left. After music goes to 0, the second row
    // moves only the effects to 0.2 and still expects music at 0; the third raises music to 1 and
    // expects the effects to stay at 0.2.
    for (const auto& c : cases) {
        (c.musicSlider ? musicSlider : effectSlider)->SetValue(c.value);
        // No frame runs between SetValue and these checks, so the change must reach the sources
        // within the call itself.
        EXPECT_FLOAT_EQ(music->volume(), c.music) << c.value;
        EXPECT_FLOAT_EQ(effects[0]->volume(), c.effect) << c.value;
        EXPECT_FLOAT_EQ(effects[1]->volume(), c.effect) << c.value;
    }
    EXPECT_FLOAT_EQ(holder->BGMValue, 1);
    EXPECT_FLOAT_EQ(holder->EffectSoundValue, 0.75f);
}

TEST_F(VolumeRig, ADisabledSourceKeepsItsVolumeUntilTheNextChangeAfterItIsBack) {
    effectObjects[0]->SetActive(false);
    effectSlider->SetValue(0.2f);
    // The disabled source misses the change to 0.2 and stays at 0.5, while the enabled one
    // follows.
    EXPECT_FLOAT_EQ(effects[0]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects[1]->volume(), 0.2f);
    effectObjects[0]->SetActive(true);
    // Coming back does not make up for the missed change: the source stays at 0.5 until 0.3 is
    // broadcast.
    EXPECT_FLOAT_EQ(effects[0]->volume(), 0.5f);
    effectSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(effects[0]->volume(), 0.3f);
    EXPECT_FLOAT_EQ(effects[1]->volume(), 0.3f);
}

TEST_F(VolumeRig, SavingTheOptionsWritesTheSlidersAsTheyAreNow) {
    musicSlider->SetValue(0.8f);
    effectSlider->SetValue(0.1f);
    holder->SaveSoundOption();
    const auto& slots = GameFramework::g_kOptionMgr().MyOptions;
    // Stops here if the count is wrong, as the lines below index all four slots. The first holds
    // the music volume and the second the effects volume.
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_FLOAT_EQ(slots[0].Value, 0.8f);
    EXPECT_FLOAT_EQ(slots[1].Value, 0.1f);
    EXPECT_FLOAT_EQ(slots[2].Value, 0);
    EXPECT_FLOAT_EQ(slots[3].Value, 0.5f);
}

TEST_F(VolumeRig, StoredVolumesAreAppliedWhenTheSceneStarts) {
    auto& options = GameFramework::g_kOptionMgr();
    options.SetData(MenuType::BGM, 0.25f);
    options.SetData(MenuType::EFFECT, 0.9f);
    // SetUp has already applied 0.5 everywhere, and SetData above only changes the stored values,
    // so this second Initialize is what carries 0.25 and 0.9 to the sliders and on to the sources.
    holder->Initialize();
    EXPECT_FLOAT_EQ(musicSlider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(effectSlider->Value(), 0.9f);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(effects[1]->volume(), 0.9f);
}

}  // namespace
