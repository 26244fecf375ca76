// The objects that only add texts and diary entries: the library cabinet,
// the mirror, the violin, the slipper and the plain objects.
#include "episodes/Ep2_LibraryEvent.h"
#include "episodes/Ep2_MirrorEvent.h"
#include "episodes/Ep2_ViolinEvent.h"
#include "episodes/ep2_room_fixture.h"

namespace {

using namespace ep2;

// The one spot has changeNum false, so it prints whichever text is current rather than always text
// 0. The tests rely on this to see the object move from one text to the next.
json Reading(const std::string& name, const std::string& type,
             const std::vector<std::vector<std::string>>& texts, int pictures = 2) {
    return Object(
        name, type,
        {{"MyImage", Pictures(pictures)}, {"MyTexts", Texts(texts)}, {"eventPos", Spots(1, false)}});
}

// Open presses twice: the first press opens the panel, the second prints the current text. A
// failed ASSERT inside Open returns from Open alone, so the calling test still runs on.
struct Notes : Ep2Room {
    void Open(const std::string& name) {
        WalkTo(name);
        Press();
        ASSERT_TRUE(PanelOpen());
        Press();  // spot 0 prints the current text
    }
};

TEST(Library, ShowsTheShadowFromEachTextsSecondSentenceToItsEnd) {
    Notes t;
    t.Load({Reading("Library", "Ep2_LibraryEvent", {{"a0", "a1", "a2"}, {"b0", "b1"}})});
    auto* library = t.Get<Ep2_LibraryEvent>("Library");
    t.Open("Library");
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Cabinet));
    EXPECT_EQ(t.Picture(), 0);
    // For text 0, a0 shows picture 0, a1 and a2 show picture 1, and closing the box brings back
    // picture 0. The second text repeats this from b1, so the switch depends on the sentence
    // within a text.
    t.Next();
    EXPECT_EQ(t.Picture(), 1);
    EXPECT_TRUE(t.Known(DiaryType::Ep2_CabinetShadow));
    t.Next();
    EXPECT_EQ(t.Picture(), 1) << "the shadow stays to the end";
    t.ReadToEnd();
    EXPECT_EQ(t.Picture(), 0);
    EXPECT_EQ(library->NowEventNum, 0);
    EXPECT_EQ(library->NowTextNum, 1) << "its texts move on";
    t.Press();
    EXPECT_EQ(t.Shown(), "b0");
    EXPECT_EQ(t.Picture(), 0);
    t.Next();
    EXPECT_EQ(t.Picture(), 1);
}

TEST(Mirror, EachVisitAndWalkAwayMovesItOnUpToItsLastText) {
    Notes t;
    t.Load({Reading("Mirror", "Ep2_MirrorEvent", {{"m0"}, {"m1"}, {"m2"}, {"m3"}, {"m4"}, {"m5"}, {"m6"}})});
    auto* mirror = t.Get<Ep2_MirrorEvent>("Mirror");
    std::vector<std::string> seen;
    // Nine visits for seven texts: visits 0 to 6 read m0 to m6, and visits 7 and 8 must repeat m6
    // instead of running past the end.
    for (int visit = 0; visit < 9; ++visit) {
        t.Open("Mirror");
        seen.push_back(t.Shown());
        t.Quit();
        EXPECT_TRUE(mirror->isViewText) << "the visit counts";
        t.WalkAway();
        EXPECT_FALSE(mirror->isViewText);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m6", "m6"}));
    EXPECT_EQ(mirror->NowTextNum, Ep2_MirrorEvent::kLastText);
    EXPECT_EQ(mirror->NowEventNum, 0) << "its own number does not choose what prints";
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Mirror));
}

TEST(Violin, YesShowsThePaperAndNoClosesTheBox) {
    // Each answer gets its own room, because the diary entries gained with yes would otherwise
    // still be known when no is tried.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Notes t;
        t.Load({Reading("Violin", "Ep2_ViolinEvent", {{"v0", "v1", "v2", "v3"}})});
        t.Open("Violin");
        t.Next();
        // The first Next goes from v0 to v1. This one raises the question while v1 stays on show,
        // so v2 appears only after a yes.
        t.Next();
        ASSERT_TRUE(t.Asking());
        EXPECT_EQ(t.Shown(), "v1");
        t.Answer(yes);
        EXPECT_EQ(t.Known(DiaryType::Ep2_ViolinPaper), yes);
        if (yes) {
            EXPECT_EQ(t.Shown(), "v2");
            t.ReadToEnd();
        } else {
            EXPECT_FALSE(t.Showing());
            EXPECT_TRUE(t.PanelOpen());
        }
        EXPECT_TRUE(t.Known(DiaryType::Ep2_Violin));
        t.Press();
        t.Next();
        t.Next();
        EXPECT_TRUE(t.Asking()) << "every reading asks again";
    }
}

// Texts that move on as each one ends and as the panel closes: the slipper
// records itself each time, the plain objects nothing.
TEST(PlainObjects, EachEndedTextMovesOnToTheNextAndStaysOnTheLast) {
    for (const char* type : {"Ep2_SlipperEvent", "Ep2_FlowerEvent", "Ep2_ShoesEvent", "Ep2_TeaEvent"}) {
        SCOPED_TRACE(type);
        Notes t;
        t.Load({Reading("Thing", type, {{"p0"}, {"p1"}, {"p2"}}, 1)});
        auto* thing = t.Get<NearEvent>("Thing");
        t.Open("Thing");
        std::vector<std::string> read;
        for (int i = 0; i < 4; ++i) {
            // Open has already printed p0, so only the later rounds press to print. The fourth
            // round finds p2 again, as there is no fourth text.
            if (i > 0) t.Press();
            read.push_back(t.Shown());
            t.ReadToEnd();
        }
        EXPECT_EQ(read, (std::vector<std::string>{"p0", "p1", "p2", "p2"}));
        EXPECT_EQ(t.Known(DiaryType::Ep2_Slipper), std::string(type) == "Ep2_SlipperEvent");
        t.Quit();
        EXPECT_EQ(thing->NowTextNum, 2);
        // The single object has key 0, and moving through its texts must leave that saved number
        // at 0.
        EXPECT_EQ(t.Stored(0), 0);
    }
}

TEST(PlainObjects, ClosingThePanelAlsoMovesOn) {
    Notes t;
    t.Load({Reading("Thing", "Ep2_FlowerEvent", {{"p0"}, {"p1"}, {"p2"}}, 1)});
    t.WalkTo("Thing");
    // One press only opens the panel. Nothing has been printed when Quit comes, so the step from
    // text 0 to text 1 is due to the closing alone.
    t.Press();
    t.Quit();
    EXPECT_EQ(t.Get<NearEvent>("Thing")->NowTextNum, 1);
}

}  // namespace
