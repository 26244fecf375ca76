// The way to the ending: the bookshelf's book and compartment, the light and
// its sequence, the table's long text and match, the bed's final text.
#include <filesystem>

#include "episodes/Ep2_BedEvent.h"
#include "episodes/Ep2_CabinetEvent.h"
#include "episodes/Ep2_LightEvent.h"
#include "episodes/Ep2_TableEvent.h"
#include "episodes/ep2_room_fixture.h"
#include "events/ForLightEvent.h"
#include "events/SelectionMark.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace ep2;

// Keys: 0 bookshelf, 1 light, 2 table, 3 bed.
constexpr int kShelf = 0, kLight = 1, kTable = 2, kBed = 3;

// Builds the four objects on the way to the ending. Their order gives them the keys that Stored()
// and the saved values go by, so an object added in front would shift all of kShelf to kBed.
std::vector<json> Room() {
    // The references carry the progress: the bookshelf reaches the light and the table, the light
    // reaches the table, and the table reaches the bed.
    return {
        Object("Bookshelf", "Ep2_CabinetEvent",
               {{"tableEvent", "Events/Table#Ep2_TableEvent"},
                {"lightEvent", "Events/Light#Ep2_LightEvent"},
                {"MyImage", Pictures(5)},
                {"MyTexts", Texts({{"b0", "b1", "b2", "b3"}, {"c0", "c1", "c2", "c3", "c4"}, {"d0", "d1"}})},
                {"eventPos", Spots(3)}}),
        Object("Light", "Ep2_LightEvent",
               {{"_tableEvent", "Events/Table#Ep2_TableEvent"},
                {"MyImage", Pictures(3)},
                {"MyTexts", Texts({{"l0", "l1", "l2", "l3"}, {"q0", "q1"}, {"n0", "n1", "n2"}})},
                {"eventPos", Spots(1, false)}}),
        Object("Table", "Ep2_TableEvent",
               {{"Match", "Events/Table/Match"},
                {"bedEvent", "Events/Bed#Ep2_BedEvent"},
                {"MyImage", Pictures(2)},
                {"MyTexts", Texts({{"t0"}, {"m0", "m1", "m2", "m3", "m4", "m5", "m6"}, {"x0", "x1", "x2"}})},
                {"eventPos", Spots(3)}},
               json::array({{{"name", "Match"}}})),
        Object("Bed", "Ep2_BedEvent",
               {{"MyImage", Pictures(1)},
                {"MyTexts", Texts({{"bed"}, {"f0", "f1"}})},
                {"eventPos", Spots(1, false)},
                {"EffectImg", "Events/Bed/Glow"}},
               json::array({{{"name", "Glow"}, {"active", false}}})),
    };
}

// Fixture for the whole chain. The accessors look an event up by its object's name, and the
// helpers go through a step that several tests need on their way to something else.
struct WayToTheEnd : Ep2Room {
    Ep2_CabinetEvent* shelf() { return Get<Ep2_CabinetEvent>("Bookshelf"); }
    Ep2_LightEvent* light() { return Get<Ep2_LightEvent>("Light"); }
    Ep2_TableEvent* table() { return Get<Ep2_TableEvent>("Table"); }
    Ep2_BedEvent* bed() { return Get<Ep2_BedEvent>("Bed"); }

    void Open(const std::string& name) {
        WalkTo(name);
        Press();
        ASSERT_TRUE(PanelOpen());
    }
    // Needs the bookshelf open and its compartment still shut, since an opened compartment asks
    // nothing. One advance from the first sentence brings the question.
    void AskCompartment(bool yes) {
        Read(1);
        Next();
        ASSERT_TRUE(Asking());
        Answer(yes);
    }
    // Needs a light that already has the rubber band. Without it the last advance prints "l3" and
    // no sequence starts.
    void LightSequence() {
        Open("Light");
        Press();  // spot 0's text
        Next();
        Next();
        ASSERT_TRUE(Asking());
        Answer(true);
        Next();  // sentence 3 starts the sequence
    }
    // Calls the overlay button's handler directly. During the sequence this is what reads the text
    // on.
    void LightButton() { Obj("LightButton")->GetComponent<ForLightEvent>()->GoNext(); }
};

TEST(WayToTheEnd, BookshelfStoresBookCompartmentOrBothInEitherOrder) {
    // The flag compartmentFirst matters only where both parts are done. The stored value must come
    // out as kBoth in either order, so the second part may not overwrite the first.
    struct Case {
        const char* name;
        bool book, compartment, compartmentFirst;
        int stored;
    };
    for (Case c : {Case{"book", true, false, false, Ep2_CabinetEvent::kBookRead},
                   Case{"compartment", false, true, false, Ep2_CabinetEvent::kOpened},
                   Case{"book then compartment", true, true, false, Ep2_CabinetEvent::kBoth},
                   Case{"compartment then book", true, true, true, Ep2_CabinetEvent::kBoth}}) {
        SCOPED_TRACE(c.name);
        WayToTheEnd t;
        t.Load(Room());
        t.Open("Bookshelf");
        // Runs before the book for "compartment then book", and its twin below runs after the book
        // for the other cases. Exactly one of the two blocks runs when the compartment is wanted.
        if (c.compartment && c.compartmentFirst) {
            t.AskCompartment(true);
            t.ReadToEnd();
        }
        if (c.book) {
            t.Read(0);
            EXPECT_TRUE(t.Known(DiaryType::Ep2_BookShelf) && t.Known(DiaryType::Ep2_Book) &&
                        t.Known(DiaryType::Ep2_BookShelfLock));
            t.Next();
            EXPECT_EQ(t.Picture(), 4) << "the book's first page";
            t.Next();
            EXPECT_EQ(t.Picture(), 3) << "its second page";
            t.ReadToEnd();
            EXPECT_TRUE(t.table()->isReadBook);
            // Picture 2 is the bookshelf with its compartment open, picture 0 with it shut. After
            // the book the panel returns to whichever held before, so only the case with the
            // compartment first expects 2.
            EXPECT_EQ(t.Picture(), c.compartment && c.compartmentFirst ? 2 : 0)
                << "the end of a text shows the bookshelf again, its compartment as it was left";
        }
        if (c.compartment && !c.compartmentFirst) {
            t.AskCompartment(true);
            t.ReadToEnd();
        }
        EXPECT_EQ(t.Stored(kShelf), c.stored);
        EXPECT_EQ(t.shelf()->firstOpend, c.compartment);
        EXPECT_EQ(t.Known(DiaryType::Ep2_HairPin), c.compartment);
        EXPECT_EQ(t.light()->rubberBand, c.compartment);
        // Opening the compartment stores a value for the light too, though the light has not been
        // visited. Otherwise a restart could lose the rubber band.
        EXPECT_EQ(t.Stored(kLight), c.compartment ? Ep2_LightEvent::kRubberBand : 0);
        EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1) && t.SpotOn(2));
    }
}

TEST(WayToTheEnd, CompartmentYesShowsItOpenAndLaterReadingsStartAtSentenceThree) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Bookshelf");
    t.AskCompartment(true);
    EXPECT_EQ(t.Shown(), "c1") << "yes reads on from sentence 1";
    EXPECT_EQ(t.Picture(), 1);
    // The spots stay off while the compartment's text is being read.
    EXPECT_FALSE(t.SpotOn(0) || t.SpotOn(1) || t.SpotOn(2));
    EXPECT_TRUE(t.env.LogMentions("22"));
    t.Next();
    EXPECT_EQ(t.Shown(), "c2");
    EXPECT_EQ(t.Picture(), 2) << "the hair tie taken: the hairpin alone";
    t.ReadToEnd();
    EXPECT_EQ(t.Picture(), 2) << "the bookshelf with its compartment open";
    // The text is still number 1 but starts at "c3": the sentences about opening the compartment
    // and taking the hair tie are passed over on later readings.
    t.Read(1);
    EXPECT_EQ(t.Sentence(), Ep2_CabinetEvent::kOpenedSen);
    EXPECT_EQ(t.Shown(), "c3");
    EXPECT_EQ(t.Picture(), 2);
    t.Next();
    EXPECT_FALSE(t.Asking()) << "an open compartment asks nothing";
}

TEST(WayToTheEnd, CompartmentNoClosesTheBoxAndOpensNothing) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Bookshelf");
    // A no may leave no trace: the compartment stays shut, the light gets nothing and nothing is
    // stored, so the question can come again.
    t.AskCompartment(false);
    EXPECT_FALSE(t.Showing());
    EXPECT_TRUE(t.PanelOpen());
    EXPECT_FALSE(t.shelf()->firstOpend);
    EXPECT_FALSE(t.light()->rubberBand);
    EXPECT_EQ(t.Stored(kShelf), 0);
    EXPECT_EQ(t.shelf()->NowTextNum, Ep2_CabinetEvent::kCompartmentText) << "no does not move its text on";
}

TEST(WayToTheEnd, SecondCompartmentStopsAfterOneSentence) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Bookshelf");
    // Text 2 has a second sentence, "d1", but the first advance already closes the box.
    t.Touch(2);
    EXPECT_EQ(t.Shown(), "d0");
    t.Next();
    EXPECT_FALSE(t.Showing());
}

// Without the hair tie the cord is too short: the close-up stays dark
// (picture 2) and sentence 3 says the pull did not reach; with it, the
// close-up shows the cord lengthened (picture 1) and sentence 3 starts the
// sequence instead.
TEST(WayToTheEnd, LightWithoutTheRubberBandSaysTheCordDoesNotReach) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Light");
    // The text goes "l0", "l1" and then the question, which leaves "l1" on show. That is why the
    // first advance asks nothing and the second does.
    t.Press();
    t.Next();
    ASSERT_FALSE(t.Asking());
    t.Next();
    ASSERT_TRUE(t.Asking()) << "sentence 2 asks";
    EXPECT_EQ(t.Shown(), "l1");
    t.Answer(true);
    EXPECT_EQ(t.Picture(), 2) << "the unlit close-up";
    EXPECT_EQ(t.Shown(), "l2");
    t.Next();
    EXPECT_EQ(t.Shown(), "l3") << "the cord does not reach";
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_FALSE(t.light()->nowAct) << "no rubber band, no sequence";
    // After the failed pull the visit ends like an ordinary text: the diary knows the light, the
    // first picture comes back and nothing is stored.
    t.Next();
    EXPECT_FALSE(t.Showing());
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Light));
    EXPECT_EQ(t.Picture(), 0);
    EXPECT_EQ(t.Stored(kLight), 0);
}

TEST(WayToTheEnd, LightSequenceReadsOverTheOverlayAndMarksTheLightSeen) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Bookshelf");
    // The light has the rubber band from the yes on, so the panel can be closed here without
    // reading the compartment's text to its end.
    t.AskCompartment(true);
    t.Quit();
    t.LightSequence();
    EXPECT_EQ(t.Picture(), 1) << "the close-up with the cord lengthened";
    EXPECT_TRUE(t.light()->nowAct);
    EXPECT_EQ(t.light()->NowTextNum, Ep2_LightEvent::kSequenceText);
    EXPECT_EQ(t.Shown(), "q0");
    EXPECT_TRUE(t.Obj("EventUI/Panel/Light")->activeSelf()) << "the t.light t.overlay plays";
    EXPECT_FALSE(t.Obj("UI/Stick")->activeSelf()) << "the other controls hide";
    EXPECT_FALSE(t.SpotOn(0));

    // A tenth of a second is too short for "q0" to print in full. The first press of the button
    // therefore completes it, and the second moves on to "q1".
    t.Run(0.1);
    t.LightButton();  // completes q0
    t.LightButton();
    EXPECT_EQ(t.Shown(), "q1");
    // Reading past the last sentence ends the sequence, and all its effects are due together: the
    // overlay goes, the controls return, the table learns of the light and the stored value
    // becomes kSeen.
    t.LightButton();
    EXPECT_FALSE(t.Showing());
    EXPECT_FALSE(t.light()->nowAct);
    EXPECT_EQ(t.light()->NowTextNum, Ep2_LightEvent::kKnottedText)
        << "the light is read with the hair tie on";
    EXPECT_FALSE(t.Obj("EventUI/Panel/Light")->activeSelf());
    EXPECT_TRUE(t.Obj("UI/Stick")->activeSelf());
    EXPECT_TRUE(t.SpotOn(0));
    EXPECT_TRUE(t.table()->isViewLight);
    EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kSeen);
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Light));
    EXPECT_EQ(t.Picture(), 1) << "the hair tie stays knotted on the cord";
    t.Quit();
    // The child has not moved since the panel closed, so one press opens the light again without
    // walking to it.
    t.Press();
    EXPECT_EQ(t.Picture(), 1) << "opened again, the light has the hair tie on";
    t.Press();
    EXPECT_EQ(t.Shown(), "n0") << "and its text says so";
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking()) << "pulled again, as the first time";
    t.Answer(true);
    EXPECT_EQ(t.Shown(), "n2");
    // Having been seen once does not use the sequence up: "n2" leads into it as "l2" did, and it
    // starts from "q0".
    t.Next();
    EXPECT_TRUE(t.light()->nowAct) << "the light plays again";
    EXPECT_EQ(t.Shown(), "q0");
}

// The upper bar is one of the controls the sequence hides, and the panel
// hides it too while it is open: after the sequence it must come back with
// the panel's closing, not before.
TEST(WayToTheEnd, TheUpperBarComesBackWhenThePanelClosesAfterTheSequence) {
    for (bool readToEnd : {true, false}) {
        SCOPED_TRACE(readToEnd ? "sequence read to its end" : "panel closed during the sequence");
        WayToTheEnd t;
        // A stored kOpened for the bookshelf is enough to give the light its rubber band, so the
        // compartment need not be played first.
        t.Load(Room(), {Ep2_CabinetEvent::kOpened});
        auto* bar = t.Obj("UI/UpBar");
        ASSERT_TRUE(bar->activeSelf());
        t.LightSequence();
        EXPECT_FALSE(bar->activeSelf());
        if (readToEnd) {
            // The second of running time lets a sentence print before the button is pressed. The
            // limit of six rounds makes a sequence that never ends fail the check below instead of
            // hanging the test.
            for (int i = 0; i < 6 && t.light()->nowAct; ++i) {
                t.Run(1);
                t.LightButton();
            }
            ASSERT_FALSE(t.light()->nowAct);
            EXPECT_FALSE(bar->activeSelf()) << "the panel is still open";
        }
        t.Quit();
        EXPECT_TRUE(bar->activeSelf());
        // A second opening shows that the bar's state was put back properly: it has to hide and
        // return once more as on an ordinary visit.
        t.Press();
        EXPECT_FALSE(bar->activeSelf()) << "the next panel hides it as usual";
        t.Quit();
        EXPECT_TRUE(bar->activeSelf());
    }
}

TEST(WayToTheEnd, LeavingTheSequenceEndsItAndCountsAsSeen) {
    for (bool walkAway : {false, true}) {
        SCOPED_TRACE(walkAway ? "walking away" : "quit button");
        WayToTheEnd t;
        t.Load(Room(), {Ep2_CabinetEvent::kOpened});
        t.LightSequence();
        ASSERT_TRUE(t.light()->nowAct);
        // Each way out is taken while the sequence is still on its first sentence. Both have to
        // put away the overlay, bring back the controls and count the light as seen.
        if (walkAway)
            t.WalkAway();
        else
            t.Quit();
        EXPECT_FALSE(t.PanelOpen());
        EXPECT_FALSE(t.light()->nowAct);
        EXPECT_FALSE(t.Obj("EventUI/Panel/Light")->activeSelf());
        EXPECT_TRUE(t.Obj("UI/Stick")->activeSelf());
        EXPECT_TRUE(t.table()->isViewLight);
        EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kSeen);
    }
}

// A light that ends its sequence whenever its panel closes must not count a
// visit without a sequence as the light seen.
TEST(WayToTheEnd, ClosingTheLightWithoutASequenceSeesNothing) {
    WayToTheEnd t;
    auto room = Room();
    // Sets the flag in the room's data, on the event component, which is the second in the light's
    // list. It is there from loading on, before any visit.
    room[kLight]["components"][1]["fields"]["isViewSuccess"] = true;
    t.Load(room, {Ep2_CabinetEvent::kOpened});
    t.Open("Light");
    t.Press();
    // This visit printed "l0" and nothing more, so the stored value must stay at kRubberBand and
    // the table must not learn of the light.
    t.Quit();
    EXPECT_FALSE(t.table()->isViewLight);
    EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kRubberBand);

    // Knotted on at the yes, closed before it plays: the hair tie stays on.
    t.Open("Light");
    t.Press();
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking());
    // The yes knots the hair tie on, but the sequence would start with the next advance, and the
    // panel closes before that. The light therefore reads "n0" from now on and is still not seen.
    t.Answer(true);
    t.Quit();
    EXPECT_FALSE(t.table()->isViewLight);
    t.Open("Light");
    EXPECT_EQ(t.Picture(), 1);
    t.Press();
    EXPECT_EQ(t.Shown(), "n0");
    t.Quit();

    t.LightSequence();
    t.Quit();
    EXPECT_TRUE(t.table()->isViewLight) << "with a sequence it does";
}

TEST(WayToTheEnd, TableLongTextNeedsTheBookThenTheLight) {
    struct Case {
        const char* name;
        bool book, light;
        const char* last;
    };
    // The book carries the story from "m0" to "m4", and the light carries it on to "m6". The light
    // alone gains nothing, because the text already stops at "m0" without the book.
    for (Case c : {Case{"neither", false, false, "m0"}, Case{"book", true, false, "m4"},
                   Case{"light only", false, true, "m0"}, Case{"both", true, true, "m6"}}) {
        SCOPED_TRACE(c.name);
        WayToTheEnd t;
        t.Load(Room());
        // The two flags are set directly on the table, so the four cases do not depend on the
        // bookshelf or the light working.
        t.table()->isReadBook = c.book;
        t.table()->isViewLight = c.light;
        t.Open("Table");
        t.Touch(1);
        // Holds the sentence on show before each advance, so after the loop it is the last one
        // printed before the box closed.
        std::string last = t.Shown();
        while (t.Showing()) {
            last = t.Shown();
            t.Next();
        }
        EXPECT_EQ(last, c.last);
        // The bed moves to its final text when the story was read to its end, which takes both
        // flags. The book alone leaves it on text 0.
        EXPECT_EQ(t.bed()->NowTextNum, c.book && c.light ? Ep2_BedEvent::kFinalText : 0);
        EXPECT_EQ(t.Stored(kBed), c.book && c.light ? 1 : 0) << "the story read is kept for a restart";
        EXPECT_TRUE(t.Known(DiaryType::Ep2_TeaSet));
        EXPECT_FALSE(t.Has(ItemType::MATCH));
    }
}

// A player who read the table's story and quit finds the bed ready to end
// the game after a restart, without reading the story again.
TEST(WayToTheEnd, TheStoryReadKeepsTheBedsFinalTextAfterARestart) {
    WayToTheEnd t;
    // The fourth value is the bed's, and 1 is what the finished story stores. The table's own
    // value stays 0, so the bed must get its text from its own.
    t.Load(Room(), {0, 0, 0, 1});
    EXPECT_EQ(t.bed()->NowTextNum, Ep2_BedEvent::kFinalText);
    t.Open("Bed");
    t.Press();
    EXPECT_EQ(t.Shown(), "f0");
}

TEST(WayToTheEnd, TakingTheMatchHidesItAndItsSpotForTheVisit) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Table");
    EXPECT_EQ(t.Picture(), 0);
    t.Touch(2);
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking());
    // The yes does it all at once: the match goes to the player, its object in the room hides, the
    // picture changes, its spot goes off and the table's state is stored.
    t.Answer(true);
    EXPECT_EQ(t.Shown(), "x2") << "yes reads sentence 2";
    EXPECT_TRUE(t.Has(ItemType::MATCH));
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Match));
    EXPECT_FALSE(t.Obj("Events/Table/Match")->activeSelf());
    EXPECT_EQ(t.Picture(), 1);
    EXPECT_FALSE(t.SpotOn(2));
    EXPECT_EQ(t.Stored(kTable), Ep2_TableEvent::kMatchTaken);
    t.ReadToEnd();
    EXPECT_FALSE(t.Known(DiaryType::Ep2_TeaSet)) << "the match's text is not the tea set";
    t.Quit();

    // Pressed from where the child still stands. Opening the panel turns spots on again, and the
    // match's must be left out.
    t.Press();
    EXPECT_EQ(t.Picture(), 1) << "the t.table opens without the match";
    EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1));
    EXPECT_FALSE(t.SpotOn(2));
}

TEST(WayToTheEnd, MatchNoLeavesItAndATakenMatchEndsItsTextAtOnce) {
    WayToTheEnd t;
    t.Load(Room());
    t.Open("Table");
    t.Touch(2);
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking());
    t.Answer(false);
    EXPECT_FALSE(t.Showing());
    EXPECT_FALSE(t.Has(ItemType::MATCH));
    EXPECT_TRUE(t.Obj("Events/Table/Match")->activeSelf());

    // Takes the match by a direct call, so text 2 can be read with the match gone although its
    // question was answered with no.
    t.table()->EarnMatch();
    t.Touch(0);
    t.Touch(2);
    EXPECT_EQ(t.Shown(), "x0");
    // The text stops after "x0" and never gets as far as "x1" and its question, which would offer
    // the match a second time.
    t.Next();
    EXPECT_FALSE(t.Showing()) << "nothing more to take";
    EXPECT_FALSE(t.Asking());
}

// The whole ending: the final text, the closing text, the saved game gone and
// (this room has no end card) the way back to the title, never a quit.
TEST(WayToTheEnd, BedFinalTextEndsTheGame) {
    WayToTheEnd t;
    t.Load(Room(), {0});  // a saved game to reset
    // Makes sure that there is a save to delete. Without it the check at the end that the
    // directory is gone would pass even if nothing was reset.
    ASSERT_TRUE(std::filesystem::exists(t.env.SaveDir()));
    // Room() gives the bed no renderer. It gets one with a sprite here, before the child stands at
    // it and the selection mark is checked.
    auto* picture = t.Obj("Events/Bed")->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::LoadSprite("ui/logo");
    auto* mark = t.env.engine->FindObjectOfType<SelectionMark>(true)->GetComponent<engine::SpriteRenderer>();
    t.Open("Bed");
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Bed));
    t.Press();
    EXPECT_EQ(t.Shown(), "bed");
    t.ReadToEnd();
    EXPECT_EQ(t.bed()->NowTextNum, 0) << "the bed's text does not move on";
    // The ending starts in the frames after the panel closes or the text ends, so a few have to
    // pass before its absence means anything.
    t.Frames(2);
    EXPECT_FALSE(t.overlay->nowView()) << "text 0 ends nothing";
    t.Quit();
    t.Frames(1);
    EXPECT_TRUE(mark->enabled()) << "the child stands at the bed";

    // Setting both flags replaces the visits to the bookshelf and the light. The table's story is
    // then read in full, and that is what gives the bed its final text.
    t.table()->isReadBook = t.table()->isViewLight = true;
    t.Open("Table");
    t.Touch(1);
    t.ReadToEnd();
    t.Quit();
    ASSERT_EQ(t.bed()->NowTextNum, Ep2_BedEvent::kFinalText);

    t.Open("Bed");
    t.Press();
    EXPECT_EQ(t.Shown(), "f0");
    // The end of "f1" closes the panel and starts the closing text without a Quit() from the
    // player.
    t.ReadToEnd();
    t.Frames(2);
    EXPECT_FALSE(t.PanelOpen());
    ASSERT_TRUE(t.overlay->nowView());
    EXPECT_EQ(t.overlay->nowValueNum(), OnlyTxtUI::kEndingText);
    EXPECT_FALSE(mark->enabled()) << "the bed's mark shows over the closing text";
    EXPECT_FALSE(t.env.engine->quitRequested());
    // Lets each sentence print before asking for the next. Six rounds are the limit, so a closing
    // text that never ends fails the next check instead of looping.
    for (int i = 0; i < 6 && t.overlay->nowView(); ++i) {
        t.Run(0.7);
        t.overlay->GoToNext();
    }
    EXPECT_FALSE(t.overlay->nowView());
    // The end of the closing text deletes the save and returns to the title, and the log line must
    // be there exactly once. The quit flag is checked both before and after the closing text.
    EXPECT_FALSE(std::filesystem::exists(t.env.SaveDir()));
    EXPECT_EQ(t.env.Count("back to the title as at a new start"), 1u);
    EXPECT_FALSE(t.env.engine->quitRequested());
}

TEST(WayToTheEnd, ClosingOrLeavingTheBedOnItsFinalTextStartsTheEndingOnce) {
    for (bool walkAway : {false, true}) {
        SCOPED_TRACE(walkAway ? "walking away" : "quit button");
        WayToTheEnd t;
        t.Load(Room());
        // Drink() puts the bed on its final text directly, so neither the table nor what leads to
        // it is needed here.
        t.bed()->Drink();
        // The bed is opened but its text is never printed. Closing the panel or walking off must
        // be enough to start the ending.
        t.Open("Bed");
        if (walkAway)
            t.WalkAway();
        else
            t.Quit();
        t.Frames(3);
        EXPECT_FALSE(t.PanelOpen()) << "the panel stays shut under the closing text";
        ASSERT_TRUE(t.overlay->nowView());
        EXPECT_EQ(t.overlay->nowValueNum(), OnlyTxtUI::kEndingText);
        // Moves the closing text on to sentence 1, which serves as a marker: if leaving the bed
        // again started the text afresh, the number would fall back to 0.
        t.Run(1);
        t.overlay->GoToNext();
        ASSERT_EQ(t.overlay->nowSenNum(), 1);
        t.WalkTo("Bed");
        t.WalkAway();  // the bed's end of text again
        t.Frames(2);
        EXPECT_EQ(t.overlay->nowSenNum(), 1) << "the closing text is not started again";
    }
}

}  // namespace
