// The interactable object base: its text state, its trigger, its main script.
#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "events/StartEvent.h"
#include "flow/EpisodeMainScripts.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "text/TextMgr.h"

using engine::Engine;
using engine::EngineConfig;

namespace {

// The outer index is the language number that ChangeLanguage() takes, the inner one the sentence:
// {{"a", "b"}, {"c"}} has two sentences in language 0 and one in language 1.
TextValue Entry(std::vector<std::vector<std::string>> perLanguage) {
    TextValue t;
    for (auto& s : perLanguage) t.languages.push_back(Sentences{s});
    return t;
}

// Counts the overridable calls the tests look at.
struct CountingEvent : NearEvent {
    int escapes = 0;
    void EscapeText() override {
        ++escapes;
        NearEvent::EscapeText();
    }
};

class Room : public ::testing::Test {
protected:
    void SetUp() override {
        text = engine.CreateObject("Text")->AddComponent<TextMgr>();
        main = engine.CreateObject("Main")->AddComponent<Ep1MainScript>();
        auto* eventsObj = engine.CreateObject("Events");
        mgr = eventsObj->AddComponent<EventManager>();
        mgr->NowEp = EPISODE::EPISODE_1;
        mgr->MainScript = main;
        main->eventManager = mgr;
        // The starter shows and hides the highlight; no panel is needed here.
        mgr->ViewText = engine.CreateObject("Starter")->AddComponent<StartEvent>();
        // The 1.5 wide triggers reach from -0.75 to 0.75 for A and from 0.25 to 1.75 for B. The
        // player is 0.5 wide, so at -0.6 it touches A alone, at 0.5 both, and at 1.5 (1.25 to
        // 1.75) B alone. Moving or resizing any of them changes what the walking tests enter.
        a = MakeEvent("A", {0, 0}, eventsObj);
        b = MakeEvent("B", {1, 0}, eventsObj);
        auto* hidden = MakeEvent("Hidden", {9, 9}, eventsObj);
        hidden->gameObject()->SetActive(false);
        player = engine.CreateObject("Player");
        player->tag = "Player";
        player->transform.localPosition = {-5, 0};
        player->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        // This has to follow the making of the objects and the switching off of Hidden, because it
        // takes the objects that are active when it runs.
        mgr->CollectEvents();
        Step();
    }
    CountingEvent* MakeEvent(const std::string& name, engine::Vector2 pos, engine::GameObject* parent) {
        auto* o = engine.CreateObject(name, parent);
        o->transform.localPosition = pos;
        o->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
        auto* e = o->AddComponent<CountingEvent>();
        e->EffectImg = engine.CreateObject("Glow", o);
        e->EffectImg->SetActive(false);
        return e;
    }
    void WalkTo(engine::Vector2 p) {
        player->transform.localPosition = p;
        Step();
    }
    void Step() { engine.Frame(0.02); }

    // The pointers below refer to objects this engine created. It shares its name with the
    // namespace, yet engine:: still works, since name lookup before :: passes over variables.
    Engine engine{EngineConfig{}};
    TextMgr* text = nullptr;
    Ep1MainScript* main = nullptr;
    EventManager* mgr = nullptr;
    CountingEvent* a = nullptr;
    CountingEvent* b = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(Room, ActiveObjectsAreCollectedInOrderAndBound) {
    ASSERT_EQ(mgr->nearEvents.size(), 2u);
    EXPECT_EQ(mgr->nearEvents[0].Get(), a);
    EXPECT_EQ(mgr->nearEvents[1].Get(), b);
    EXPECT_EQ(a->Upper.Get(), mgr);
    EXPECT_EQ(a->MainScript.Get(), main);
}

// The link is cleared before each Initalize(), so a bound script must come from that call. The
// room has an Ep1MainScript, which fits episode 1 and leaves the link null for episode 2.
TEST_F(Room, TheMainScriptMustMatchTheEpisode) {
    struct Case {
        EPISODE ep;
        bool bound;
    };
    for (Case c : {Case{EPISODE::EPISODE_1, true}, Case{EPISODE::EPISODE_2, false}}) {
        a->MainScript = nullptr;
        mgr->NowEp = c.ep;
        a->Initalize();
        EXPECT_EQ(static_cast<bool>(a->MainScript), c.bound);
    }
    a->MainScript = main;
    mgr->NowEp = EPISODE::NONE;  // other episodes leave it as it is
    a->Initalize();
    EXPECT_EQ(a->MainScript.Get(), main);
}

// The prop lies right on A but has no "Player" tag, so its overlap must select nothing.
TEST_F(Room, WalkingInSelectsAndHighlightsOnlyForThePlayer) {
    auto* prop = engine.CreateObject("Prop");
    prop->AddComponent<engine::BoxCollider2D>();
    prop->transform.localPosition = {0, 0};
    Step();
    EXPECT_EQ(mgr->NowEvent(), nullptr);
    WalkTo({-0.6f, 0});
    EXPECT_EQ(mgr->NowEvent(), a);
    EXPECT_TRUE(a->EffectImg->activeSelf());
    WalkTo({-5, 0});
    EXPECT_FALSE(a->EffectImg->activeSelf());
    EXPECT_EQ(mgr->NowEvent(), a);  // the selection stays after walking away
}

TEST_F(Room, OverlappingTriggersKeepTheLaterObject) {
    WalkTo({0.5f, 0});  // inside both A and B
    EXPECT_EQ(mgr->NowEvent(), b);
    WalkTo({1.5f, 0});  // out of A only: its exit is ignored
    EXPECT_EQ(mgr->NowEvent(), b);
    EXPECT_TRUE(b->EffectImg->activeSelf());
}

// The first exit escapes and clears isViewText, so the second walk in and out finds it false and
// the count stays 1.
TEST_F(Room, LeavingWithViewTextEscapesOnce) {
    a->isViewText = true;
    a->isTxtStop = a->isPanelOpen = true;
    WalkTo({-0.6f, 0});
    WalkTo({-5, 0});
    EXPECT_EQ(a->escapes, 1);
    EXPECT_FALSE(a->isViewText);
    EXPECT_FALSE(a->isTxtStop);
    EXPECT_FALSE(a->isPanelOpen);
    WalkTo({-0.6f, 0});
    WalkTo({-5, 0});
    EXPECT_EQ(a->escapes, 1);
}

// With three entries the index runs 1, 2, 2, 2 and stays on the last. With one or none it stays 0,
// so an empty list must not push it below zero.
TEST_F(Room, EndTextStopsAtTheLastEntry) {
    struct Case {
        size_t entries;
        std::vector<int> after;  // NowTextNum after each EndText
    };
    const Case cases[] = {{1, {0, 0, 0}}, {3, {1, 2, 2, 2}}, {0, {0, 0}}};
    for (const auto& c : cases) {
        a->MyTexts.assign(c.entries, Entry({{"x"}}));
        a->NowTextNum = 0;
        for (int expected : c.after) {
            a->EndText();
            EXPECT_EQ(a->NowTextNum, expected) << c.entries << " entries";
        }
    }
    a->isTxtStop = true;
    a->ResetText();
    EXPECT_EQ(a->NowTextNum, 0);
    EXPECT_FALSE(a->isTxtStop);
}

TEST_F(Room, SentenceCountsFollowTheCurrentLanguage) {
    a->MyTexts = {Entry({{"하나", "둘", "셋"}, {"one", "two"}, {"一"}, {}, {"uno", "dos"}})};
    struct Case {
        int language;
        int count;
    };
    for (Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{4, 2}}) {
        text->ChangeLanguage(c.language);
        EXPECT_EQ(a->GetSenCount(), c.count) << c.language;
        // The argument is a sentence index counted from 0, so sentence 1 exists from two sentences
        // up: language 2, with one sentence, gives false.
        EXPECT_EQ(a->CanGoToNextSen(1), c.count > 1) << c.language;
    }
    EXPECT_EQ(a->GetSenCount(5), 0);  // no such entry: nothing to print
}

// An object that answers ReturnText(int) with an entry of its own choosing,
// as some room objects do for their own puzzles.
struct OwnTextEvent : NearEvent {
    const TextValue& ReturnText(int) const override { return MyTexts.back(); }
};

TEST_F(Room, OverridingReturnTextByKeyLeavesPrintingAndCountingAlone) {
    auto* e = engine.CreateObject("Own")->AddComponent<OwnTextEvent>();
    e->MyTexts = {Entry({{"zero"}, {"zero"}}), Entry({{"one", "two", "three"}, {"one", "two", "three"}})};
    // The override of ReturnText(int) hides the overload without arguments in OwnTextEvent, so
    // that one is called through the base type.
    const NearEvent& base = *e;
    EXPECT_EQ(NearEvent::SentencesOf(base.ReturnText()).front(), "zero");
    EXPECT_EQ(e->GetSenCount(), 1);
    // The override would answer with the last entry and its three sentences; 1 shows that counting
    // reads MyTexts by index instead.
    EXPECT_EQ(e->GetSenCount(0), 1);
    EXPECT_EQ(e->GetSenCount(1), 3);
    EXPECT_FALSE(e->CanGoToNextSen(1));
}

// The second argument of EnterGame() becomes the key. PauseTxt() and CallYesOrNo() both hold the
// text, and either answer releases it, here without a panel wired.
TEST_F(Room, EnterGameTakesTheSavedKeyAndFlagsFollowTheirOperations) {
    a->EnterGame(4, 7);
    EXPECT_EQ(a->MyKey, 7);
    a->PauseTxt();
    EXPECT_TRUE(a->isTxtStop);
    a->SelectYes();
    EXPECT_FALSE(a->isTxtStop);
    a->CallYesOrNo();
    EXPECT_TRUE(a->isTxtStop);
    a->SelectNo();
    EXPECT_FALSE(a->isTxtStop);
}

}  // namespace
