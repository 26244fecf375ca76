// The whole road of a volume change, from scene data: a finger on the menu's
// slider, the holder's value, the listeners, the sources' volumes.
#include <gtest/gtest.h>

#include "data/COptionMgr.h"
#include "data/GameTestEnv.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/BGMControll.h"
#include "ui/ChangeSound.h"

namespace {

using nlohmann::json;

// The engine is linked as a plain archive: naming the widget types this scene
// uses links in their registrations.
[[maybe_unused]] const std::type_info* const kLinked[] = {&typeid(engine::Image), &typeid(engine::Canvas)};

// Describes one slider 100 wide and 10 high. The callers place the two at heights 40 and -40, far
// enough apart that a finger on one does not touch the other.
json SliderObject(const char* name, float y, bool bgm) {
    return {
        {"name", name},
        {"components",
         {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {0, y}}, {"sizeDelta", {100, 10}}}}},
          {{"type", "Image"}},
          {{"type", "Slider"}, {"fields", {{"value", 0.5}}}},
          {{"type", "SoundEdit"}, {"fields", {{"isBGM", bgm}}}}}}};
}

class VolumeByTouch : public ::testing::Test {
protected:
    GameTestEnv env;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* door = nullptr;
    engine::Slider* musicSlider = nullptr;

    void SetUp() override {
        // References in the fields are object paths, with the component type after a '#' where one
        // is wanted; the effect source is named by its object alone. The menu comes before the
        // sliders it refers to, so a path may point to an object described further down.
        env.Build({
            {{"name", "Canvas"},
             {"components", {{{"type", "Canvas"}}}},
             {"children",
              {{{"name", "Menu"},
                {"components",
                 {{{"type", "ChangeSound"},
                   {"fields",
                    {{"MyEditors", {"Canvas/MusicSlider#SoundEdit", "Canvas/EffectSlider#SoundEdit"}}}}}}}},
               SliderObject("MusicSlider", 40, true),
               SliderObject("EffectSlider", -40, false)}}},
            {{"name", "Music"},
             {"components",
              {{{"type", "AudioSource"}, {"fields", {{"music", true}, {"loop", true}}}},
               {{"type", "BGMControll"}, {"fields", {{"MyAudio", "Music#AudioSource"}}}}}}},
            {{"name", "Door"},
             {"components",
              {{{"type", "AudioSource"}}, {{"type", "SoundControll"}, {"fields", {{"MyAudio", "Door"}}}}}}},
        });
        // The options are filled before the first frame, and Initialize is called after it, so the
        // stored volumes exist by the time they are needed.
        GameFramework::g_kOptionMgr().MakeNew();
        env.Frames(1);
        // A fatal failure in SetUp keeps the test body from running, so neither the next line nor
        // the tests go on with a null holder. The pointer check at the end does the same for the
        // looked-up components.
        ASSERT_TRUE(ChangeSound::Instace);
        ChangeSound::Instace->Initialize();
        music = env.engine->FindByPath("Music")->GetComponent<engine::AudioSource>();
        door = env.engine->FindByPath("Door")->GetComponent<engine::AudioSource>();
        musicSlider = env.engine->FindByPath("Canvas/MusicSlider")->GetComponent<engine::Slider>();
        ASSERT_TRUE(music && door && musicSlider);
    }

    // The screen point at fraction `f` along a slider.
    engine::Vector2 Along(engine::Slider* s, float f) {
        // Fraction 0 is the left edge and 1 the right, at half the height. For a rectangle 100
        // wide starting at x = 200, a fraction of 0.25 gives x = 225.
        auto r = s->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width * f, r.y + r.height / 2};
    }
};

TEST_F(VolumeByTouch, DraggingTheMusicSliderSetsTheMusicAtOnceAndNothingElse) {
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    auto& input = env.engine->input();
    // Putting the finger down is enough to set the value, without any drag. The touch takes effect
    // in the frame that follows.
    input.TouchDown(0, Along(musicSlider, 0.25f));
    env.Frames(1);
    // The value is worked out from a screen position, so a small tolerance is allowed here, unlike
    // at the very end of the slider below.
    EXPECT_NEAR(music->volume(), 0.25f, 1e-4);
    EXPECT_NEAR(ChangeSound::Instace->BGMValue, 0.25f, 1e-4);
    // The same finger number moves while still down, which makes this a drag and not a second
    // touch.
    input.TouchMove(0, Along(musicSlider, 0.f));
    env.Frames(1);
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    input.TouchUp(0);
    env.Frames(1);
    // Checked after the whole gesture, so a leak into the effect volume at the press, the move or
    // the release would show.
    EXPECT_FLOAT_EQ(door->volume(), 0.5f);
    EXPECT_FLOAT_EQ(ChangeSound::Instace->EffectSoundValue, 0.5f);

    ChangeSound::Instace->SaveSoundOption();
    // The first slot is the music volume, and saving must write the value the drag ended on.
    EXPECT_FLOAT_EQ(GameFramework::g_kOptionMgr().MyOptions[0].Value, 0.f);
}

TEST_F(VolumeByTouch, TheMusicListenerPublishesItselfForTheEventManager) {
    ASSERT_TRUE(BGMControll::Instance);
    // Compares addresses: the source resolved from the path in the scene data must be the very
    // component that SetUp found on the object.
    EXPECT_EQ(BGMControll::Instance->MyAudio.Get(), music);
}

}  // namespace
