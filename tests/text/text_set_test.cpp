/*
 * Checks that labels carrying a TextSet follow the TextMgr's language, through being hidden,
 * shown, woken late and destroyed. The scene is one canvas with the manager on it and two labels
 * below, one active and one not. Labels register themselves as change listeners, so the tests read
 * ChangeLanCount to see the bookkeeping and the Text component to see the result.
 */
#include <gtest/gtest.h>

#include "data/GameTestEnv.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "text/TextSet.h"

namespace {

// Texts is in order of language number, from 0 for Korean to 4 for Spanish. The font list has
// three entries, so index 2 is the last valid one. With active false the label is built but does
// not wake yet.
nlohmann::json Label(const std::string& name, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Text"}, {"fields", {{"text", "시작"}}}},
              {{"type", "TextSet"},
               {"fields",
                {{"Texts", {"시작", "Start", "スタート", "开始", "Empezar"}},
                 {"fonts", {"Unifont", "Pixel", "Unifont"}}}}}}}};
}

class Labels : public testing::Test {
protected:
    void SetUp() override {
        env.Build(
            {{{"name", "Canvas"},
              {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}, {{"type", "TextMgr"}}}},
              {"children", {Label("Shown"), Label("Hidden", false)}}}});
        // The manager and both labels exist only after Build, so these lookups come last.
        mgr = TextMgr::Instance.Get();
        shown = env.engine->FindByPath("Canvas/Shown");
        hidden = env.engine->FindByPath("Canvas/Hidden");
    }
    static std::string TextOf(engine::GameObject* o) { return o->GetComponent<engine::Text>()->text; }

    GameTestEnv env;
    TextMgr* mgr = nullptr;
    engine::GameObject* shown = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST_F(Labels, ShowTheSceneTextUntilTheFirstChange) {
    EXPECT_EQ(TextOf(shown), "시작");
    mgr->ChangeLanguage(1);
    EXPECT_EQ(TextOf(shown), "Start");
    mgr->ChangeLanguage(4);
    EXPECT_EQ(TextOf(shown), "Empezar");
}

TEST_F(Labels, CreationAndEnablingRegisterTwiceDisablingRemovesOne) {
    // Only the shown label has been created; the hidden one wakes on its first activation.
    EXPECT_EQ(TextMgr::ChangeLanCount(), 2u);
    // Each label holds two registrations once awake. Hiding the shown one takes the count from 2
    // to 1, showing it again brings back 2, and waking the hidden one adds its own two for 4.
    shown->SetActive(false);
    EXPECT_EQ(TextMgr::ChangeLanCount(), 1u);
    shown->SetActive(true);
    EXPECT_EQ(TextMgr::ChangeLanCount(), 2u);
    hidden->SetActive(true);
    EXPECT_EQ(TextMgr::ChangeLanCount(), 4u);
}

TEST_F(Labels, AHiddenLabelFollowsTheLanguageAndShowsItWhenBack) {
    shown->SetActive(false);
    // The change arrives while the label is off, yet its text must be right as soon as it is on
    // again, with no further change. The second off and on checks that toggling does not cut the
    // label off from later changes.
    mgr->ChangeLanguage(2);
    shown->SetActive(true);
    EXPECT_EQ(TextOf(shown), "スタート");
    shown->SetActive(false);
    shown->SetActive(true);
    mgr->ChangeLanguage(3);
    EXPECT_EQ(TextOf(shown), "开始");
}

TEST_F(Labels, ALabelWakingAfterAChangeShowsTheCurrentLanguage) {
    // The question box and the diary's title first wake long after the room set its language.
    mgr->ChangeLanguage(4);
    // This label had not registered when the language changed, so it has to take the current
    // language from the manager as it wakes.
    hidden->SetActive(true);
    EXPECT_EQ(TextOf(hidden), "Empezar");
}

TEST_F(Labels, DestroyedLabelsAreDropped) {
    hidden->SetActive(true);
    env.engine->Destroy(shown);
    env.Frames(1);
    // Both labels were awake with two registrations each. Destroying one removes both of its own,
    // leaving 2 of 4.
    EXPECT_EQ(TextMgr::ChangeLanCount(), 2u);
    mgr->ChangeLanguage(1);
    EXPECT_EQ(TextOf(hidden), "Start");
}

TEST_F(Labels, ChangeFontSwitchesOnlyToKnownFonts) {
    auto* set = shown->GetComponent<TextSet>();
    set->ChangeFont(1);
    EXPECT_EQ(set->Label()->font, "Pixel");
    // 17 is beyond the limit of 16, and like the missing index 5 below it leaves the font as it
    // was.
    set->ChangeFont(17);
    EXPECT_EQ(set->Label()->font, "Pixel");
    set->ChangeFont(5);  // within 16 but not in the list
    EXPECT_EQ(set->Label()->font, "Pixel");
    EXPECT_TRUE(env.LogMentions("Canvas/Shown", "no font 5"));
    set->ChangeFont(0);
    EXPECT_EQ(set->Label()->font, "Unifont");
}

TEST_F(Labels, AShortTextListIsReportedNotRead) {
    auto* set = shown->GetComponent<TextSet>();
    // Two texts cover numbers 0 and 1 only. CHINA is 3, past the end, so the label keeps its old
    // text and the log names the object and the language.
    set->Texts.resize(2);
    mgr->ChangeLanguage(3);
    EXPECT_EQ(TextOf(shown), "시작");
    EXPECT_TRUE(env.LogMentions("Canvas/Shown", "no text for language CHINA"));
}

}  // namespace
