// The diary: restoring known entries, discoveries and the notice mark, the explanation view.
#include <gtest/gtest.h>

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/DiaryUI.h"

using engine::Color;
using engine::Engine;
using engine::EngineConfig;

namespace {

// Builds a small diary by hand: a page with 56 entries, the explanation view and the notice mark.
// The objects belong to the engine, and the raw pointers kept here are only borrowed from it.
class DiaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The managers are shared by the whole program, so they are released before each test as
        // well as after it, and nothing left by another test is carried in.
        GameFramework::ReleaseManagers();
        auto* playerObj = engine.CreateObject("Player");
        player = playerObj->AddComponent<GamePlayer>();
        // One flag for each entry, in the same order: the number of a DiaryType picks both the
        // flag and the entry, so Ep1_Ship sets flag 10 and Ep2_Bed opens entry 55.
        player->MyDiarys.assign(56, false);
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());

        auto* canvas = engine.CreateObject("Canvas");
        notice = engine.CreateObject("Notice", canvas)->AddComponent<engine::Image>();
        notice->gameObject()->SetActive(false);
        auto* explainObj = engine.CreateObject("Explain", canvas);
        explainObj->SetActive(false);  // created later, when the canvas is built
        auto* diaryObj = engine.CreateObject("Diary", canvas);
        // Kept inactive while it is being filled. The diary collects its entries when it is first
        // activated, so all 56 must exist before that happens.
        diaryObj->SetActive(false);
        page = engine.CreateObject("Page", diaryObj);
        for (int i = 0; i < 56; ++i) {
            auto* e = engine.CreateObject("Entry" + std::to_string(i), page);
            auto* child = e->AddComponent<DiaryChild>();
            child->MyImg = engine.CreateObject("Img", e)->AddComponent<engine::Image>();
            // A dim picture under a nearly black veil is the unknown state. The colours differ
            // from those of an open entry, so a test can see that restoring changed them.
            child->MyImg->color = {0.2f, 0.2f, 0.2f, 1};
            child->MyBackImg = engine.CreateObject("Veil", e)->AddComponent<engine::Image>();
            child->MyBackImg->color = {0, 0, 0, 0.8f};
            child->MyTxt = "entry " + std::to_string(i);
        }
        diary = diaryObj->AddComponent<DiaryUI>();
        diary->NoticeImg = notice;
        explain = explainObj->AddComponent<ExplainUI>();
        // This is the page that the explanation hides while it is showing and brings back when it
        // is closed.
        explain->DiaryPanel = page;
        explain->MyTxt = engine.CreateObject("Txt", explainObj)->AddComponent<engine::Text>();
        diaryObj->SetActive(true);  // created: collects its entries, then hides
        explainObj->SetActive(true);
    }
    void TearDown() override { GameFramework::ReleaseManagers(); }
    // Reads the diary's own collected list, so it is of use only after SetUp has activated the
    // diary. It relies on the entries being collected in the order they were created.
    DiaryChild* Entry(int i) { return diary->MyImgs[static_cast<size_t>(i)].Get(); }

    Engine engine{EngineConfig{}};
    GamePlayer* player = nullptr;
    DiaryUI* diary = nullptr;
    ExplainUI* explain = nullptr;
    engine::Image* notice = nullptr;
    engine::GameObject* page = nullptr;
};

// SetUp activates both the diary and the explanation, so finding them inactive shows that each hid
// itself once it was set up. The diary is also marked to outlive a change of scene.
TEST_F(DiaryFixture, CreatedWithFiftySixEntriesHiddenAndPersistent) {
    EXPECT_EQ(diary->MyImgs.size(), 56u);
    EXPECT_FALSE(diary->gameObject()->activeSelf());
    EXPECT_EQ(DiaryUI::Instance.Get(), diary);
    EXPECT_TRUE(engine.IsPersistent(diary->gameObject()));
    EXPECT_EQ(diary->setColorForTests(), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(explain->gameObject()->activeSelf());
}

TEST_F(DiaryFixture, RestoredEntriesAreClearWithoutANotice) {
    // Only the saved flags are set here. EnterGame carries them over to the entries, turning the
    // picture white and the veil fully transparent, while entry 1 keeps its unknown look.
    player->MyDiarys[0] = player->MyDiarys[5] = true;
    diary->EnterGame();
    for (int i : {0, 5}) {
        EXPECT_TRUE(Entry(i)->isOpen);
        EXPECT_EQ(Entry(i)->MyImg->color, Color::White());
        EXPECT_EQ(Entry(i)->MyBackImg->color.a, 0);
    }
    EXPECT_FALSE(Entry(1)->isOpen);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    diary->EnterGame();  // again at the next scene: nothing new
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

// A notice stands for something new the player has not looked at yet. Opening the diary clears it,
// and neither closing nor opening again brings it back.
TEST_F(DiaryFixture, ADiscoveryRaisesTheNoticeUntilTheDiaryOpens) {
    // Needed first: a discovery made before the saved entries are restored raises no notice, as
    // the next test shows.
    diary->EnterGame();
    diary->KnowObject(DiaryType::Ep1_Ship);
    EXPECT_TRUE(player->MyDiarys[10]);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    diary->ChangeActive();  // open
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    diary->ChangeActive();  // close
    diary->ChangeActive();  // open again
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    // ChangeActive is a toggle and this is the fourth call, so the diary is closed again. The last
    // discovery then meets the same closed diary as the first one did, and differs only in being
    // known already.
    diary->ChangeActive();
    diary->KnowObject(DiaryType::Ep1_Ship);  // known already: no notice
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(DiaryFixture, DiscoveriesBeforeTheRestoreRaiseNoNotice) {
    // EnterGame has not been called here. The entry still opens, so only the notice depends on the
    // restore, not the discovery itself.
    diary->KnowObject(DiaryType::Ep2_Bed);
    EXPECT_TRUE(Entry(55)->isOpen);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

// Clicks the same entry before and after it becomes known. The page and the explanation take
// turns: opening one hides the other, and QuitExplain swaps them back.
TEST_F(DiaryFixture, OnlyKnownEntriesOpenTheExplanation) {
    diary->ChangeActive();
    Entry(3)->Click();
    EXPECT_FALSE(explain->gameObject()->activeSelf());
    diary->KnowObject(DiaryType::Ep1_NonPlant);
    Entry(3)->Click();
    EXPECT_TRUE(explain->gameObject()->activeSelf());
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(explain->MyTxt->text, "entry 3");
    explain->QuitExplain();
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(explain->gameObject()->activeSelf());
    diary->CloseActive();
    EXPECT_FALSE(diary->gameObject()->activeSelf());
}

// The shown text is the title, a line break and then the description for the current language,
// with each $ in it turned into a line break. An empty title is left out together with its line
// break. An empty description falls back to MyTxt.
TEST_F(DiaryFixture, TheExplanationFollowsTheLanguageWithTheFixedTextAsFallback) {
    auto* lan = engine.CreateObject("Managers")->AddComponent<TextMgr>();
    DiaryChild* e = Entry(0);  // the trash
    // Both lists are indexed by language number and have four items, Korean to Chinese. Spanish is
    // number 4 and lies past their end, so it must be treated like an empty text and not read.
    e->MyTxts = {"설명$둘째 줄", "The text", "", "说明"};
    e->MyNames = {"이름", "Name", "名前", ""};
    struct Case {
        LanguageType lan;
        const char* shown;
    } cases[] = {
        {LanguageType::KOREAN, "이름\n설명\n둘째 줄"},
        {LanguageType::ENGLISH, "Name\nThe text"},
        {LanguageType::JAPAN, "名前\nentry 0"},  // no Japanese text: the fixed one
        {LanguageType::CHINA, "说明"},           // no Chinese title: the text alone
        {LanguageType::SPAIN, "entry 0"},        // neither
    };
    // The entry has to be known first, because clicking an unknown one opens nothing.
    diary->KnowObject(DiaryType::Ep1_Trash);
    for (const auto& c : cases) {
        // Set directly, so no listener is told. Each case therefore shows what a click puts
        // together by itself from the current language.
        lan->MyType = c.lan;
        e->Click();
        EXPECT_EQ(explain->MyTxt->text, c.shown) << static_cast<int>(c.lan);
        explain->QuitExplain();
    }
    // Switched while it shows, the explanation follows at once.
    lan->MyType = LanguageType::KOREAN;
    e->Click();
    // This time the change goes through ChangeLanguage, which calls the listeners. That is how an
    // explanation already on screen gets its new text without another click.
    lan->ChangeLanguage(static_cast<int>(LanguageType::ENGLISH));
    EXPECT_EQ(explain->MyTxt->text, "Name\nThe text");
    explain->QuitExplain();
}

}  // namespace
