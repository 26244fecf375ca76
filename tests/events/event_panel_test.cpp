// The event panel in the wired room: the yes/no question with its delayed
// answer, browsing pictures, the backdrop and the light overlay.
#include "events/ForLightEvent.h"
#include "events/event_room_fixture.h"
#include "text/TextMgr.h"
#include "ui/HintLine.h"

namespace event_room {
namespace {

constexpr const char* kYes = "EventUI/Panel/Question/Yes";
constexpr const char* kNo = "EventUI/Panel/Question/No";

class Question : public EventRoom {
protected:
    // A's panel open, its first sentence printed whole, and the question
    // asked by the press that would show sentence 1.
    void AskOnA() {
        Load();
        a->askAt = 1;
        WalkTo(kAtA);
        Press();  // opens
        Press();  // spot 0 prints
        Run(1);
        Press();  // asks
    }
};

TEST_F(Question, ShowsWhiteAndHoldsTheTextWhileItShows) {
    AskOnA();
    EXPECT_TRUE(panel->ButtonOn);
    EXPECT_TRUE(Active("EventUI/Panel/Question"));
    EXPECT_EQ(Obj(kYes)->GetComponent<engine::Text>()->color, engine::Color::White());
    EXPECT_EQ(Obj(kNo)->GetComponent<engine::Text>()->color, engine::Color::White());
    EXPECT_TRUE(a->isTxtStop);
    EXPECT_EQ(label->text, "a first");

    // Presses while it shows reach the object's game, never the text.
    Press();
    Press();
    EXPECT_EQ(a->playGame, 2);
    EXPECT_EQ(label->text, "a first");
    EXPECT_EQ(box->NowSenNum, 1);
    a->isTxtStop = false;  // even without the hold, the showing question blocks the advance
    Press();
    EXPECT_EQ(box->NowSenNum, 1);
    EXPECT_EQ(label->text, "a first");
}

// A press that moves nothing says why, in the current language: nothing is
// near, the question waits for yes or no, or the picture's sparkles choose
// what to read. A press that does something says nothing.
TEST_F(Question, APressThatDoesNothingSaysWhy) {
    Load();
    auto* holder = env.engine->CreateObject("Hint");
    auto* line = env.engine->CreateObject("Line", holder);
    auto* text = line->AddComponent<engine::Text>();
    auto* hint = holder->AddComponent<HintLine>();
    hint->Line = line;
    hint->MyText = text;
    hint->NothingNear = {"멀다", "nothing near"};
    hint->AnswerFirst = {"골라", "answer first"};
    hint->TouchSpot = {"반짝", "touch a spot"};
    line->SetActive(false);
    auto* lan = env.engine->CreateObject("TextMgr")->AddComponent<TextMgr>();
    lan->MyType = LanguageType::ENGLISH;
    auto said = [&]() -> std::string {
        std::string s = line->activeSelf() ? text->text : "";
        line->SetActive(false);
        return s;
    };

    WalkTo(kAwayX);
    Press();
    EXPECT_EQ(said(), "nothing near");
    WalkTo(kAtA);
    Press();  // opens
    EXPECT_EQ(said(), "");
    box->ResetNowEvent();
    Press();
    EXPECT_EQ(said(), "touch a spot");
    Quit();

    a->askAt = 1;
    Press();  // opens
    Press();  // spot 0 prints
    Run(1);
    Press();  // asks
    EXPECT_EQ(said(), "");
    Press();
    EXPECT_EQ(said(), "answer first");
    Run(3);
    Press();
    EXPECT_FALSE(line->activeSelf() && text->text == "nothing near");
    lan->MyType = LanguageType::KOREAN;
    Press();
    EXPECT_EQ(text->text, "골라");
    lan->ChangeLanguage(static_cast<int>(LanguageType::ENGLISH));
    EXPECT_EQ(text->text, "answer first") << "a language switch while the line shows switches it";
    Run(3);
    EXPECT_FALSE(line->activeSelf()) << "the line goes after a few seconds";
}

struct AnswerCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* button;
    int yes, no;
};

class Answer : public Question, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answer, ArrivesOnceASecondLaterAndAdvancesOnce) {
    const AnswerCase& k = GetParam();
    AskOnA();
    Click(k.button);
    EXPECT_TRUE(panel->nowChanging);
    Run(0.5);
    Click(kYes);  // within the second: both ignored
    Click(kNo);
    Quit();  // ignored while the answer is pending
    mgr->EndEvent();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(a->endText, 0);
    Run(0.4);
    EXPECT_EQ(a->selectYes + a->selectNo, 0) << "not before the second is up";
    Run(0.2);
    EXPECT_EQ(a->selectYes, k.yes);
    EXPECT_EQ(a->selectNo, k.no);
    EXPECT_FALSE(panel->nowChanging);
    EXPECT_FALSE(panel->ButtonOn);
    EXPECT_FALSE(Active("EventUI/Panel/Question"));
    EXPECT_FALSE(a->isTxtStop);
    EXPECT_EQ(box->NowSenNum, 2) << "one advance, past the sentence that asked";
    EXPECT_TRUE(box->NowPrinting);
    Run(2);
    EXPECT_EQ(label->text, "a third");
    EXPECT_EQ(a->selectYes + a->selectNo, 1);
    Quit();
    EXPECT_FALSE(PanelOpen()) << "quit works once the answer is in";
}

INSTANTIATE_TEST_SUITE_P(Buttons, Answer,
                         ::testing::Values(AnswerCase{"Yes", kYes, 1, 0}, AnswerCase{"No", kNo, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Question, AnObjectWithoutTextsGetsItsAnswerButNoAdvance) {
    Load();
    a->MyTexts.clear();
    WalkTo(kAtA);
    Press();
    box->NowView = true;  // as if a box were showing: an advance would move the sentence on
    a->CallYesOrNo();
    ASSERT_TRUE(panel->ButtonOn);
    Click(kYes);
    Run(1.1);
    EXPECT_EQ(a->selectYes, 1);
    EXPECT_EQ(box->NowSenNum, 0);
    EXPECT_FALSE(panel->ButtonOn);
}

TEST_F(EventRoom, BrowsingShowsAndHidesTheButtonsAtTheEnds) {
    Load();
    WalkTo(kAtBonly);
    Press();
    auto* picture = Obj("EventUI/Panel/Picture")->GetComponent<engine::Image>();
    struct Step {
        const char* button;  // nullptr: as opened
        int shown;
        bool left, right;
    };
    const Step steps[] = {{nullptr, 0, false, true},
                          {"EventUI/Panel/Right", 1, true, true},
                          {"EventUI/Panel/Right", 2, true, false},
                          {"EventUI/Panel/Left", 1, true, true},
                          {"EventUI/Panel/Left", 0, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : "opened");
        if (s.button) Click(s.button);
        EXPECT_EQ(panel->NowNum(), s.shown);
        EXPECT_EQ(picture->sprite, b->MyImage[static_cast<size_t>(s.shown)]);
        EXPECT_EQ(Active("EventUI/Panel/Left"), s.left);
        EXPECT_EQ(Active("EventUI/Panel/Right"), s.right);
    }
    EXPECT_EQ(b->browsed, (std::vector<bool>{false, false, true, true}));
    panel->ChangeImg(true);  // at picture 0 already
    EXPECT_EQ(b->browsed.size(), 4u);

    panel->ChangeImg(2);  // objects pick a picture without touching the buttons
    EXPECT_EQ(picture->sprite, b->MyImage[2]);
    EXPECT_FALSE(Active("EventUI/Panel/Left"));
    panel->ChangeImg(7);  // no such picture: the picture stays
    EXPECT_EQ(picture->sprite, b->MyImage[2]);
    EXPECT_TRUE(env.LogMentions("Events/B", "no picture 7"));

    Quit();
    EXPECT_FALSE(Active("EventUI/Panel/Left"));
    EXPECT_FALSE(Active("EventUI/Panel/Right"));
    EXPECT_EQ(panel->NowNum(), 0);
}

// A player reading in English sees the English title; a room that gives only
// the one name shows it in every language.
TEST_F(EventRoom, TheTitleIsTheNameInTheCurrentLanguage) {
    Load();
    auto* texts = Obj("Events")->AddComponent<TextMgr>();
    texts->MyType = LanguageType::ENGLISH;
    auto* title = Obj("EventUI/Panel/Name")->GetComponent<engine::Text>();
    struct Case {
        std::vector<std::string> names;
        const char* shown;
    } cases[] = {
        {{"장", "Cabinet (en)", "棚", "柜子", "Armario"}, "Cabinet (en)"},
        {{"장", ""}, "Cabinet"},
        {{}, "Cabinet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        a->Names = c.names;
        WalkTo(kAtA);
        Press();
        EXPECT_EQ(title->text, c.shown);
        Quit();
    }
}

// A language chosen from the menu while a panel is open retitles it at once.
TEST_F(EventRoom, AnOpenPanelsTitleFollowsALanguageChange) {
    Load();
    auto* texts = Obj("Events")->AddComponent<TextMgr>();
    auto* title = Obj("EventUI/Panel/Name")->GetComponent<engine::Text>();
    a->Names = {"장", "Cabinet (en)", "棚", "柜子", "Armario"};
    WalkTo(kAtA);
    Press();
    EXPECT_EQ(title->text, "장");
    texts->ChangeLanguage(4);
    EXPECT_EQ(title->text, "Armario");
    Quit();
}

TEST_F(EventRoom, TextOnlyPanelsHaveAClearBackdropAndOnePictureNoBrowseButton) {
    Load();
    auto* back = Obj("EventUI/Panel/Back")->GetComponent<engine::Image>();
    WalkTo(kAtC);
    Press();
    EXPECT_FLOAT_EQ(back->color.a, 0);
    EXPECT_FLOAT_EQ(back->color.r, 0);
    EXPECT_FALSE(Active("EventUI/Panel/Right")) << "multiView with a single picture";
    EXPECT_FALSE(Active("EventUI/Panel/Left"));
    Quit();
    EXPECT_EQ(back->color, panel->_blackColor);
    back->color = engine::Color::White();
    panel->ResetColor();
    EXPECT_EQ(back->color, (engine::Color{0, 0, 0, 0.8f}));
}

TEST_F(EventRoom, SpotsAreSwitchedAndMovedByTheObject) {
    Load();
    WalkTo(kAtA);
    Press();
    panel->DisableCollider(1);
    EXPECT_FALSE(Spot(1)->gameObject()->activeSelf());
    EXPECT_TRUE(Spot(0)->gameObject()->activeSelf());
    panel->DisableCollider();
    EXPECT_FALSE(Spot(0)->gameObject()->activeSelf());
    panel->EnableCollider(0);
    EXPECT_TRUE(Spot(0)->gameObject()->activeSelf());
    panel->EnableCollider();
    EXPECT_TRUE(Spot(1)->gameObject()->activeSelf());
    panel->EnableCollider(9);
    EXPECT_TRUE(env.LogMentions("no touch spot 9"));

    panel->ChangeValue(1, {5, 6}, 12);
    EXPECT_TRUE(Spot(1)->isChangeSpot());
    EXPECT_EQ(Spot(1)->GetComponent<engine::BoxCollider2D>()->size, (engine::Vector2{12, 12}));
    Touch(1);
    EXPECT_EQ(a->openedKeys, std::vector<int>{1}) << "a change spot asks the object to switch";
    EXPECT_FALSE(box->NowView);
}

TEST_F(EventRoom, TheLightOverlayWakesAndEnds) {
    Load();
    auto* anim = Obj("EventUI/Panel/Light")->GetComponent<engine::Animator>();
    WalkTo(kAtA);
    Press();
    panel->StartLightEvent();
    EXPECT_TRUE(Active("EventUI/Panel/Light"));
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Wake");
    panel->EndLightEvent();
    EXPECT_FALSE(Active("EventUI/Panel/Light"));
    EXPECT_EQ(anim->currentState(), "End");
}

// The episode-2 light object's side of the overlay button.
struct LightProbe : NearEvent, LightEventTarget {
    int next = 0;
    void ViewNext() override { ++next; }
};

TEST(ForLightEventTest, HidesWhenCreatedAndForwardsToTheLightObject) {
    engine::Engine e{engine::EngineConfig{}};
    auto* button = e.CreateObject("LightButton")->AddComponent<ForLightEvent>();
    EXPECT_EQ(ForLightEvent::Instance.Get(), button);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    button->GoNext();  // nothing registered yet: nothing happens
    auto* light = e.CreateObject("Light")->AddComponent<LightProbe>();
    button->_chargeEvent = light;
    button->GoNext();
    EXPECT_EQ(light->next, 1);
    button->_chargeEvent = e.CreateObject("Plain")->AddComponent<NearEvent>();
    button->GoNext();  // an object that cannot be moved on is reported, not called
}

}  // namespace
}  // namespace event_room
