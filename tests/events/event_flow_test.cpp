// The event manager and starter in a wired room: walking in and out selects,
// the action button opens and advances, quit and walking away close.
#include "events/SelectionMark.h"
#include "events/event_room_fixture.h"
#include "movement/CursorMove.h"
#include "movement/JoyStick.h"
#include "movement/MoveTouchPanel.h"
#include "movement/RoomTaps.h"

namespace event_room {
namespace {

// Load() finds its components by path, while the links compared here come from the scene file or
// from start-up, so a failure points at the wiring rather than at the event flow.
TEST_F(EventRoom, TheSceneWiresTheEventInterfaceToTheManager) {
    Load();
    EXPECT_EQ(mgr->ViewText.Get(), starter);
    EXPECT_EQ(starter->Inner.Get(), panel);
    EXPECT_EQ(starter->MainScript.Get(), mgr->MainScript.Get());
    EXPECT_EQ(mgr->Joy_Stick.Get(), Obj("UI/Stick")->GetComponent<JoyStick>());
    EXPECT_EQ(Obj("EventUI")->GetComponent<engine::Canvas>()->worldCamera.Get(), Obj("Camera"));
    EXPECT_EQ(Obj("EventUI/CursorHolder/Cursor")->GetComponent<CursorMove>()->_renderCamera.Get(),
              Obj("Camera")->GetComponent<engine::Camera>());
    ASSERT_EQ(mgr->nearEvents.size(), 3u);
    EXPECT_EQ(a->Upper.Get(), mgr);
    EXPECT_TRUE(music->isPlaying());
}

// WalkTo() sets the character down at an x and runs three frames, in which the trigger callbacks
// arrive. At -0.6 it touches A, at 0.5 both A and B, at 1.6 B alone. B is entered last and so
// takes the selection, and the later exit from A must not clear it.
TEST_F(EventRoom, WalkingInSelectsWithTheEnterSoundAndOverlapsKeepTheLaterObject) {
    Load();
    WalkTo(kAtA);
    EXPECT_EQ(mgr->NowEvent(), a);
    EXPECT_TRUE(Active("Events/A/Glow"));
    EXPECT_TRUE(starter->isNowReady);
    EXPECT_TRUE(Active("EventUI/Starter"));
    EXPECT_TRUE(managerAudio->isPlaying());
    EXPECT_EQ(managerAudio->clip(), mgr->EnterClip);

    WalkTo(kAtAandB);
    EXPECT_EQ(mgr->NowEvent(), b);
    WalkTo(kAtBonly);  // out of A only: A is no longer selected, its exit is ignored
    EXPECT_EQ(mgr->NowEvent(), b);
    EXPECT_TRUE(starter->isNowReady);
    EXPECT_TRUE(Active("Events/B/Glow"));

    // In again: the sound plays again, the starter is ready again, B stays selected.
    WalkTo(kAwayX);
    EXPECT_FALSE(starter->isNowReady);
    EXPECT_FALSE(Active("EventUI/Starter"));
    // The sound from an earlier walk in may still be running; stopping it makes the isPlaying()
    // check below prove a new start.
    managerAudio->Stop();
    WalkTo(kAtBonly);
    EXPECT_EQ(mgr->NowEvent(), b);
    EXPECT_TRUE(starter->isNowReady);
    EXPECT_TRUE(managerAudio->isPlaying());
    WalkTo(kAwayX);
    EXPECT_EQ(mgr->NowEvent(), b) << "walking away keeps the selection";
    // NowEvent() still gives B, so it is the starter's lost readiness, not an empty selection,
    // that holds this press back.
    Press();
    EXPECT_FALSE(PanelOpen()) << "the starter is not ready once the player has left";
}

// One button does a different thing at each step: the first press opens the panel, the second
// starts spot 0's text, one during printing completes the sentence, and one on a whole sentence
// moves on. A's first entry has three sentences, so endText stays 0 until the press after the
// third.
TEST_F(EventRoom, ThePressOpensThePanelForTheObjectAndTheNextPrintsSpotZero) {
    Load();
    WalkTo(kAtA);
    Press();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(a->opened, 1);
    EXPECT_EQ(panel->NowChargeEvent.Get(), a);
    EXPECT_EQ(Obj("EventUI/Panel/Picture")->GetComponent<engine::Image>()->sprite, a->MyImage[0]);
    EXPECT_EQ(Obj("EventUI/Panel/Picture")->transform.localScale.x, 2);
    EXPECT_EQ(Obj("EventUI/Panel/Name")->GetComponent<engine::Text>()->text, "Cabinet");
    EXPECT_TRUE(Spot(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Spot(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Active("UI/Items"));
    EXPECT_FALSE(Active("UI/Diary"));
    EXPECT_FALSE(Active("UI/UpBar"));
    EXPECT_TRUE(Active("EventUI/CursorHolder"));
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(character->NowViewing);
    EXPECT_EQ(character->EventTrans.Get(), a->gameObject());
    EXPECT_FALSE(box->NowView) << "nothing prints before a spot is touched or the button pressed";

    Press();
    EXPECT_TRUE(box->NowView);
    EXPECT_EQ(box->nowEvent.Get(), Spot(0));
    EXPECT_EQ(label->text, "a");
    EXPECT_EQ(managerAudio->clip(), a->audioClip) << "the object's open sound";
    Press();
    EXPECT_EQ(label->text, "a first");
    Run(0.6);
    Press();
    EXPECT_EQ(box->NowSenNum, 1);
    Run(1);
    Press();
    Run(1);
    EXPECT_EQ(a->endText, 0);
    Press();
    EXPECT_EQ(a->endText, 1);
    EXPECT_FALSE(box->NowView);
    EXPECT_FALSE(Active("EventUI/Panel/TextBox/Box"));

    // With no text shown, a press shows the current spot's text again.
    Press();
    EXPECT_TRUE(box->NowView);
    EXPECT_EQ(a->NowTextNum, 0) << "spot 0 makes entry 0 current";
}

// Without the reset, the second press would print spot 0. With no current spot it has no text to
// show, and it must neither close the panel nor count as the end of a text.
TEST_F(EventRoom, AClearedCurrentSpotMakesThePressDoNothing) {
    Load();
    WalkTo(kAtA);
    Press();
    box->ResetNowEvent();
    Press();
    EXPECT_FALSE(box->NowView);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(a->endText, 0);
}

TEST_F(EventRoom, QuitClosesOnceAndASecondQuitOnlyTouchesTheSounds) {
    Load();
    WalkTo(kAtA);
    Press();
    // Touch() calls the spot's trigger handler directly, without waiting for the physics. No press
    // reads this text to its end, so the one EndText() counted below comes from the quit.
    Touch(1);
    EXPECT_EQ(a->NowTextNum, 1);
    Quit();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(a->endText, 1);
    EXPECT_FALSE(box->NowView);
    EXPECT_FALSE(Spot(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Active("UI/UpBar"));
    EXPECT_FALSE(Active("EventUI/CursorHolder"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(managerAudio->isPlaying());
    EXPECT_FALSE(character->NowViewing);
    EXPECT_TRUE(starter->isNowReady) << "still standing at the object";

    // Both sounds are put in the opposite state by hand, so the second quit has to change each of
    // them although the panel is already closed.
    music->Pause();
    managerAudio->Play();
    Quit();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(managerAudio->isPlaying());
    EXPECT_EQ(a->endText, 1);
    EXPECT_TRUE(Active("UI/UpBar")) << "the bar is not flipped by a closed panel";
}

TEST_F(EventRoom, ClosingWithViewSuccessEscapesFirst) {
    Load();
    a->isViewSuccess = true;
    WalkTo(kAtA);
    Press();
    // Set by hand after opening, so that finding it false afterwards shows the base EscapeText()
    // ran, which the probe calls after counting.
    a->isPanelOpen = true;
    Quit();
    EXPECT_EQ(a->escapes, 1);
    EXPECT_FALSE(a->isPanelOpen);
}

// A's endText goes to 1 at the quit, 2 on leaving A and 3 on leaving C. C is entered but not
// opened, so the panel's object is still A and C's own count stays 0.
TEST_F(EventRoom, WalkingAwayEndsTheLastOpenedObjectsTextEvenFromAnotherObject) {
    Load();
    WalkTo(kAtA);
    Press();
    Quit();
    ASSERT_EQ(a->endText, 1);
    a->isTxtStop = true;
    WalkTo(kAwayX);
    EXPECT_EQ(a->endText, 2);
    EXPECT_FALSE(a->isTxtStop);
    WalkTo(kAtC);
    WalkTo(kAwayX);
    EXPECT_EQ(a->endText, 3) << "leaving C resets the panel, which still addresses A";
    EXPECT_EQ(c->endText, 0);
}

// Unlike Quit(), which ends the object's text once, EndEvent() closes the panel and leaves that
// text where it was.
TEST_F(EventRoom, EndEventClosesWithoutEndingTheText) {
    Load();
    WalkTo(kAtA);
    Press();
    mgr->EndEvent();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(a->endText, 0);
    EXPECT_TRUE(Active("UI/UpBar"));
    mgr->EndEvent();  // already closed
    EXPECT_TRUE(Active("UI/UpBar"));
}

struct KeyFiveCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const KeyFiveCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool episode2;
    int key, textNum;
    bool buttonOpens;
};

class KeyFive : public EventRoom, public ::testing::WithParamInterface<KeyFiveCase> {};

TEST_P(KeyFive, TheSecondTextOfEpisodeTwosKeyFiveAnswersOnlyTaps) {
    const KeyFiveCase& k = GetParam();
    Load(k.episode2);
    a->MyKey = k.key;
    a->NowTextNum = k.textNum;
    WalkTo(kAtA);
    Press();
    EXPECT_EQ(PanelOpen(), k.buttonOpens);
    if (!PanelOpen()) {
        // When the rule holds, the first row alone gets here. SetText() on the manager goes past
        // the action button and must open the panel under the same key and text.
        mgr->SetText();
        EXPECT_TRUE(PanelOpen()) << "a tap still opens it";
    }
}

// The button is refused when three conditions meet: episode 2, key 5 and text 1. Each other row
// changes one of them, to text 0, key 4 or episode 1, and the button opens the panel again.
INSTANTIATE_TEST_SUITE_P(Cases, KeyFive,
                         ::testing::Values(KeyFiveCase{"Ep2Key5Text1", true, 5, 1, false},
                                           KeyFiveCase{"Ep2Key5Text0", true, 5, 0, true},
                                           KeyFiveCase{"Ep2Key4Text1", true, 4, 1, true},
                                           KeyFiveCase{"Ep1Key5Text1", false, 5, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch the child has walked away from (the lamps of the order puzzle)
// must not flip on a press made at another object or in the open.
TEST_F(EventRoom, NoTextObjectsRunTheirActionOnlyWhileTheChildStandsThere) {
    Load();
    a->nonText = true;
    WalkTo(kAtA);
    Press();
    EXPECT_EQ(a->nonTxt, 1);
    EXPECT_FALSE(PanelOpen());
    WalkTo(kAwayX);
    Press();
    mgr->SetText();
    EXPECT_EQ(a->nonTxt, 1) << "the switch was worked from afar";
    // Going through the overlap enters A once more before B takes over; if A were still the target
    // at 1.6, the press would bring nonTxt to 2.
    WalkTo(kAtAandB);
    WalkTo(kAtBonly);
    Press();
    EXPECT_EQ(a->nonTxt, 1) << "a press at B worked A";
    EXPECT_TRUE(PanelOpen()) << "the press opens B, where the child stands";
    mgr->CheckPassWord();
    EXPECT_EQ(b->checkKey, 1);
}

// One object is selected at a time: the one glowing, marked and opened by the
// press. Walking out of it while still inside another object's trigger
// selects that one again; walking out of the last one selects nothing.
TEST_F(EventRoom, OnlyTheObjectTheChildStandsAtGlowsAndOpens) {
    Load();
    WalkTo(kAtA);
    WalkTo(kAtAandB);
    EXPECT_EQ(SelectionMark::Selected(), b);
    EXPECT_TRUE(Active("Events/B/Glow"));
    EXPECT_FALSE(Active("Events/A/Glow")) << "the glow of the object selected before lingers";

    managerAudio->Stop();
    // A was not left, so no new entry at A can reselect it; the exit from B has to hand the
    // selection back.
    WalkTo(kAtA);  // out of B, still in A
    EXPECT_EQ(SelectionMark::Selected(), a);
    EXPECT_TRUE(Active("Events/A/Glow"));
    EXPECT_FALSE(Active("Events/B/Glow"));
    EXPECT_TRUE(starter->isNowReady);
    EXPECT_TRUE(managerAudio->isPlaying()) << "becoming selected again sounds as walking in does";
    Press();
    ASSERT_TRUE(PanelOpen()) << "the press at A, glowing and marked, did nothing";
    EXPECT_EQ(panel->NowChargeEvent.Get(), a);
    Quit();

    WalkTo(kAwayX);
    // Selected() is empty on open ground, whereas NowEvent() keeps the last object after the
    // player has walked away.
    EXPECT_EQ(SelectionMark::Selected(), nullptr);
    EXPECT_FALSE(Active("Events/A/Glow"));
    EXPECT_FALSE(Active("Events/B/Glow"));
    Press();
    EXPECT_FALSE(PanelOpen());
}

TEST_F(EventRoom, TappedAreasOpenWithOrWithoutAKey) {
    Load();
    RoomTaps* taps = RoomTaps::Current();
    ASSERT_EQ(taps, static_cast<RoomTaps*>(mgr)) << "the scene's event manager answers the touch panel";
    WalkTo(kAtA);
    // A tap with a key reaches OpenEvent(int), which the probe overrides to note the key without
    // calling the base; opened counts the keyless OpenEvent() and so stays 0.
    taps->TapArea(3);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(a->openedKeys, std::vector<int>{3});
    EXPECT_EQ(a->opened, 0);
    EXPECT_TRUE(Active("UI/UpBar")) << "a keyed opening leaves the windows alone";
    EXPECT_TRUE(music->isPaused());
    taps->TapArea(3);  // open already: no text shown, so nothing
    EXPECT_FALSE(box->NowView);
    mgr->EndEvent();
    taps->TapArea(std::nullopt);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(a->opened, 1);
}

// The four rows cover every mix of the two flags: PlaySound() plays with soundOn and without
// effectSound, PlayEffectSound() needs both, and without soundOn neither plays.
TEST_F(EventRoom, SoundsFollowTheObjectsFlags) {
    Load();
    WalkTo(kAtA);
    struct Case {
        bool soundOn, effect;
        bool open, effectPlays;
    };
    for (Case k : {Case{true, false, true, false}, Case{true, true, false, true},
                   Case{false, false, false, false}, Case{false, true, false, false}}) {
        SCOPED_TRACE(std::to_string(k.soundOn) + std::to_string(k.effect));
        a->soundOn = k.soundOn;
        a->effectSound = k.effect;
        managerAudio->Stop();
        mgr->PlaySound();
        EXPECT_EQ(managerAudio->isPlaying(), k.open);
        managerAudio->Stop();
        mgr->PlayEffectSound();
        EXPECT_EQ(managerAudio->isPlaying(), k.effectPlays);
        if (k.open || k.effectPlays) {
            EXPECT_EQ(managerAudio->clip(), a->audioClip);
        }
    }
}

}  // namespace
}  // namespace event_room
