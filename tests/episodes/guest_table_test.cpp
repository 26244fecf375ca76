// The guest table: the overview and its two views, the date figure drawn
// through the line renderer, the diary's code on the pad, the paper's clue.
#include "Ep1Room.h"
#include "episodes/Ep1_GuestTableEvent.h"
#include "episodes/Ep1_PaperEvent.h"
#include "platform/render/LineRenderer.h"

namespace {

using ep1::json;

// Fixture for one guest table, the paper it refers to and a line object that starts hidden. Every
// test gets a new room, so state carries over only between the cases of a loop inside one test;
// those loops must clean up with ResetFigure or by hand.
class GuestTableRoom : public ep1::Ep1Room {
protected:
    // Layout entries: 0 diary, 1 calendar, then the calendar's spots 0 to 5:
    // the dates 3 to 7 and the calendar's own text 2.
    static json Layout() {
        // Views number their spots from zero again, so a calendar spot is its layout entry minus
        // 2. Date 6 sits in entry 5 and is calendar spot 3.
        json out = {ep1::Spot(0), ep1::Spot(1)};
        // CalendarSpot depends on this order: the dates ascending, then the calendar's own text
        // last. Change one and the other must follow.
        for (int k : {3, 4, 5, 6, 7, 2}) out.push_back(ep1::Spot(k));
        return out;
    }
    void SetUp() override {
        json points = json::array();
        // The point for date k is (k - 3, 2 * (k - 3), 0). The five points all differ, so a
        // position read back from the line tells which date put it there; date 5 gives (2, 4, 0).
        for (int k = 0; k < 5; ++k) points.push_back({k, 2 * k, 0});
        // The numbers given to Texts are sentence counts, and several tests lean on them: text 1
        // has 13 sentences for the diary's pages, text 2 has three for the calendar, and texts 3
        // to 7, the dates, have two each.
        Load({{"GuestTable",
               "Ep1_GuestTableEvent",
               {{"MyImage", ep1::Pictures(8)},
                {"MyTexts", ep1::Texts({2, 13, 3, 2, 2, 2, 2, 2, 1})},
                {"eventPos", Layout()},
                {"DiaryPos", {-50, 0}},
                {"CalenderPos", {50, 0}},
                {"checkValue", "815"},
                {"MyLineRender", "Room/Line#LineRenderer"},
                {"linePoints", points},
                {"paperEvent", "Events/Paper#Ep1_PaperEvent"}}},
              {"Paper",
               "Ep1_PaperEvent",
               {{"MyTexts", ep1::Texts({6})}, {"checkList", {false, false, false}}}}},
             {{{"name", "Line"}, {"active", false}, {"components", {{{"type", "LineRenderer"}}}}}});
        table = Get<Ep1_GuestTableEvent>("GuestTable");
        paper = Get<Ep1_PaperEvent>("Paper");
        line = Find("Room/Line")->GetComponent<engine::LineRenderer>();
    }
    // The calendar spot that prints date k (or the calendar's text 2).
    static int CalendarSpot(int k) { return k == 2 ? 5 : k - 3; }
    // Expects the child to be away from the table or its panel to be closed, since it starts from
    // the overview. The assertion leaves only this helper when it fails; the calling test goes on.
    void OpenCalendar() {
        Open("GuestTable");
        Touch(1);  // the calendar's change spot
        ASSERT_EQ(Picture(), 1);
    }
    // An advance on each date in turn; a date already on show is advanced
    // again without touching it anew.
    void Enter(std::initializer_list<int> dates) {
        for (int k : dates) {
            // Show is skipped when the box is still open on this very date. Enter({3, 3}) thus
            // shows spot 0 once and, while its box is open, advances a second time, which is how a
            // player reading on behaves.
            if (!BoxShows() || box->nowEvent.Get() != SpotView(CalendarSpot(k))) Show(CalendarSpot(k));
            Next();
        }
    }
    // Puts the figure back to nothing drawn: the dates entered, the solved flag, the line and the
    // stored progress together. Clearing only some of them would let one loop case leak into the
    // next. The diary's openDiary is not touched, so a test that changes it resets it itself.
    void ResetFigure() {
        table->enterKey.clear();
        table->solveHint = false;
        line->SetPositionCount(0);
        line->gameObject()->SetActive(false);
        Store("GuestTable", 0);
    }
    Ep1_GuestTableEvent* table = nullptr;
    Ep1_PaperEvent* paper = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(GuestTableRoom, TheOverviewOffersTwoChangeSpots) {
    Open("GuestTable");
    EXPECT_EQ(Picture(), 7);
    EXPECT_EQ(table->NowTextNum, 8);
    // In the overview only the first two layout entries are on, and they act as doors to the views
    // instead of printing text.
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(SpotView(0)->isChangeSpot());
    EXPECT_TRUE(SpotView(1)->isChangeSpot());
    Touch(1);
    EXPECT_EQ(Picture(), 1);
    // Six spots, the five dates and the calendar's own text, counted from zero within the view.
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(SpotView(0)->isChangeSpot()) << "ordinary spots again in a view";
    EXPECT_TRUE(Knows(DiaryType::Ep1_Calender));
    EXPECT_EQ(table->openKey, 1);
    // Closing the panel and leaving brings the table back to its overview, so the next Touch(0)
    // picks the diary and not the calendar's first date.
    Quit();
    WalkAway();
    Open("GuestTable");
    Touch(0);
    EXPECT_EQ(Picture(), 0);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0}));
    EXPECT_TRUE(Knows(DiaryType::Ep1_Diary));
}

TEST_F(GuestTableRoom, AMarkedSceneObjectOpensAViewDirectly) {
    // The child only stands at the table; the panel has not been opened, so SetText has to open it
    // as well as choose the view.
    WalkTo("GuestTable");
    mgr->SetText(1);  // what a tap on an Ep1_CheckType marker with key 1 asks
    Frames(1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(table->openKey, 1);
}

TEST_F(GuestTableRoom, TheDateFigure) {
    // One sequence of dates and what must be left of it. The figure is a ring, 3-5-6-4-7-3, that
    // may be walked either way and begun at any date the cases try. A date that is not next to the
    // last one erases everything: {3, 4} leaves 0. Repeating the last date adds nothing: {3, 3, 5,
    // 5, 6} leaves 3. Coming back to the start closes the ring only after all five dates: {3, 5,
    // 3} leaves 0.
    struct Case {
        std::vector<int> dates;
        size_t entered;  // 0: erased
        bool closed;
    };
    // Pressing on again over the date just joined keeps the figure (a player reading on must not lose it).
    for (const Case& c :
         {Case{{3, 5, 6, 4, 7, 3}, 6, true}, Case{{7, 4, 6, 5, 3, 7}, 6, true},
          Case{{3, 5, 6, 4, 7}, 5, false}, Case{{3, 4}, 0, false}, Case{{3, 3}, 1, false},
          Case{{3, 3, 5, 5, 6}, 3, false}, Case{{3, 5, 3}, 0, false}, Case{{3, 5, 6, 4, 7, 5}, 0, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.dates));
        ResetFigure();
        OpenCalendar();
        // Dates go in one at a time, but a repeated date still finds its box open from the call
        // before, so Enter advances it without a new Show.
        for (int k : c.dates) Enter({k});
        EXPECT_EQ(table->enterKey.size(), c.entered);
        // The line carries one point per accepted date, and a closed ring has six because the
        // first date is entered again at the end.
        EXPECT_EQ(line->positionCount(), static_cast<int>(c.entered));
        // The line is on from the first date, when it has a single point, and goes off again when
        // the figure is erased.
        EXPECT_EQ(line->gameObject()->activeSelf(), c.entered > 0);
        EXPECT_EQ(table->solveHint, c.closed);
        EXPECT_EQ(Stored("GuestTable"), c.closed ? 1 : 0);
        // An erased figure has no point to read. For a start at date 7 the first point is (4, 8,
        // 0).
        if (c.entered > 1) {
            EXPECT_EQ(line->GetPosition(0), (engine::Vector3{static_cast<float>(c.dates[0] - 3),
                                                             static_cast<float>(2 * (c.dates[0] - 3)), 0}));
        }
        Quit();
        WalkAway();
    }
}

TEST_F(GuestTableRoom, WithTheHintSolvedTheCalendarReadsFromSentenceOne) {
    OpenCalendar();
    // Text 2 has three sentences. Sentence 0 is all it gives before the star is closed; afterwards
    // the reading begins at sentence 1 and runs to the end.
    Show(CalendarSpot(2));
    EXPECT_EQ(Shown(), "t2s0");
    Next();
    EXPECT_FALSE(BoxShows()) << "without the hint the calendar stops after its first sentence";
    Enter({3, 5, 6, 4, 7, 3});
    ASSERT_TRUE(table->solveHint);
    Show(CalendarSpot(2));
    EXPECT_EQ(Shown(), "t2s1");
    Next();
    EXPECT_EQ(Shown(), "t2s2");
    // The dates change in the same way: with two sentences each, a solved date starts at its
    // second one, so a single advance closes the box.
    Show(CalendarSpot(4));
    EXPECT_EQ(Shown(), "t4s1");
    Next();
    EXPECT_FALSE(BoxShows()) << "with the star drawn, a date reads to its end and closes";
    Show(CalendarSpot(4));
    EXPECT_EQ(Shown(), "t4s1") << "and reads again";
}

TEST_F(GuestTableRoom, TheDiaryCodeOnThePad) {
    // The misses are a running total, because all cases type into the same open pad. An empty
    // entry and one with a letter are turned away without being counted; a wrong number is
    // counted, even a short one such as "81". The right code must come last, as it closes the pad,
    // and it leaves the count at 2.
    struct Case {
        const char* typed;
        bool opens;
        int misses;
    };
    Open("GuestTable");
    Touch(0);
    EXPECT_EQ(Picture(), 0) << "the locked cover";
    Show(0);
    EXPECT_EQ(Shown(), "t0s0");
    // Text 0 has a second sentence, but on a locked diary the advance closes the box and brings up
    // the pad in its place.
    Next();
    EXPECT_FALSE(BoxShows());
    ASSERT_TRUE(PadShows());
    // The pad takes as many digits as the code has: "0815" stands as "081".
    EXPECT_EQ(pad->Field()->characterLimit, 3);
    for (Case c : {Case{"", false, 0}, Case{"8a5", false, 0}, Case{"0815", false, 1}, Case{"81", false, 2},
                   Case{"815", true, 2}}) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(table->openDiary, c.opens);
        EXPECT_EQ(table->checkMissCount, c.misses);
        EXPECT_EQ(PadShows(), !c.opens);
    }
    // The stored number adds the two milestones: 1 for the star, 2 for the diary, 3 for both. Here
    // only the diary is open.
    EXPECT_EQ(Stored("GuestTable"), 2);
    // Unlocking also reports to the paper, whose count goes up by one.
    EXPECT_EQ(paper->checkCount, 1);
    EXPECT_TRUE(BoxShows()) << "the right code's lines start at once, without another tap";
    EXPECT_EQ(Picture(), 2) << "the clasp gives: the diary lies open";
}

TEST_F(GuestTableRoom, TheOpenDiarysPagesChangeThePicture) {
    // Set directly to skip the pad. The table must then show the open diary from this flag alone.
    table->openDiary = true;
    Open("GuestTable");
    Touch(0);
    // An open diary offers spot 1, its pages, where the locked cover offered spot 0.
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1}));
    EXPECT_EQ(Picture(), 2) << "an unlocked diary is shown open, not under its lock";
    Touch(1);
    EXPECT_EQ(Shown(), "t1s0");
    EXPECT_EQ(Picture(), 2);
    // No spot can be touched while the pages are being read; they return when the box closes.
    EXPECT_TRUE(SpotsOn().empty());
    std::vector<int> pictures;
    // The picture is noted before each advance, so the list has one entry per sentence, 13 in all.
    // The picture changes on sentences 3, 6, 8 and 11, counted from 0.
    while (BoxShows()) {
        pictures.push_back(Picture());
        Next();
    }
    EXPECT_EQ(pictures, (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6}));
    EXPECT_EQ(Picture(), 2) << "the pages read, the diary stays open";
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1}));
    Quit();
    WalkAway();
    Open("GuestTable");
    Touch(0);
    EXPECT_EQ(Picture(), 2) << "and on the next visit";
}

TEST_F(GuestTableRoom, WalkingAwayClosesThePad) {
    Open("GuestTable");
    Touch(0);
    Show(0);
    Next();
    ASSERT_TRUE(PadShows());
    // Leaves without closing the panel first, so the pad has to go by the walking away alone.
    WalkAway();
    EXPECT_FALSE(PadShows());
}

// isViewSuccess decides when an unfinished figure is lost. With it set, closing the panel is
// enough; without it, the two dates survive the closing and are lost only on leaving the table.
TEST_F(GuestTableRoom, ClosingThePanelErasesAnUnfinishedFigureWhenTheObjectSaysSo) {
    for (bool viewSuccess : {false, true}) {
        SCOPED_TRACE(viewSuccess);
        ResetFigure();
        table->isViewSuccess = viewSuccess;
        OpenCalendar();
        Enter({3, 5});
        Quit();
        // The line is checked after a frame has run. Even a kept figure is hidden while the panel
        // is closed: its two points remain, only the object is off.
        Frames(1);
        EXPECT_EQ(table->enterKey.size(), viewSuccess ? 0u : 2u);
        EXPECT_EQ(line->positionCount(), viewSuccess ? 0 : 2);
        EXPECT_FALSE(line->gameObject()->activeSelf()) << "no figure without the calendar on show";
        OpenCalendar();  // the child still at the table
        Frames(1);
        // The kept figure needs no new date to be seen again; opening the calendar is enough.
        EXPECT_EQ(line->gameObject()->activeSelf(), !viewSuccess)
            << "a kept figure comes back with the calendar";
        Quit();
        WalkAway();
        EXPECT_TRUE(table->enterKey.empty()) << "walking away wipes an unfinished figure";
        EXPECT_EQ(line->positionCount(), 0);
    }
}

// The figure lies on the panel's picture, which every object shares: it may
// show over the calendar only, never over the overview, the diary or another
// object's picture.
TEST_F(GuestTableRoom, TheStarIsDrawnOverTheCalendarOnly) {
    OpenCalendar();
    Enter({3, 5, 6, 4, 7, 3});
    ASSERT_TRUE(table->solveHint);
    // Each check below lets a frame pass after the view changes before it looks at the line.
    Frames(1);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    Quit();
    Frames(1);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "the panel closed";
    WalkAway();
    Open("GuestTable");
    Frames(1);
    EXPECT_EQ(Picture(), 7);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "over the overview";
    Touch(0);
    Frames(1);
    EXPECT_EQ(Picture(), 0);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "over the diary";
    Quit();
    WalkAway();
    // The paper has a panel of its own, so the line must be off here even though a panel is open
    // and the star is solved.
    Open("Paper");
    Frames(1);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "over another object's picture";
    Quit();
    WalkAway();
    OpenCalendar();
    Frames(1);
    EXPECT_TRUE(line->gameObject()->activeSelf()) << "the closed star is still there";
    EXPECT_EQ(line->positionCount(), 6);
}

TEST_F(GuestTableRoom, AClosedStarStaysDrawn) {
    OpenCalendar();
    Enter({3, 5, 6, 4, 7, 3});
    ASSERT_TRUE(table->solveHint);
    Enter({3, 4, 4});  // the first date again, a wrong one, the same one twice
    EXPECT_EQ(line->positionCount(), 6);
    // The six dates stay as they were closed. An unfinished figure would have been erased by the
    // wrong date 4.
    EXPECT_EQ(table->enterKey, (std::vector<int>{3, 5, 6, 4, 7, 3}));
    // Turned on only now, so that closing the panel would erase the figure if it were not
    // finished.
    table->isViewSuccess = true;
    Quit();  // what erases an unfinished figure
    WalkAway();
    OpenCalendar();
    Frames(1);
    EXPECT_EQ(line->positionCount(), 6);
    EXPECT_TRUE(line->gameObject()->activeSelf());
}

// A milestone once reached never goes back: the star and the diary, in any
// order, and whatever is done with the star afterwards, leave 3.
TEST_F(GuestTableRoom, ProgressNeverGoesBack) {
    // Both orders must end at 3. With the diary first the stored value goes 2 then 3; with the
    // star first it goes 1 then 3.
    for (bool diaryFirst : {false, true}) {
        SCOPED_TRACE(diaryFirst);
        ResetFigure();
        // ResetFigure leaves the diary alone, and the second round needs it locked again for the
        // pad to come up.
        table->openDiary = false;
        // Starts and ends away from the table, so it can run before or after the star is drawn.
        auto unlock = [&] {
            Open("GuestTable");
            Touch(0);
            Show(0);
            Next();
            Type("815");
            EXPECT_TRUE(table->openDiary);
            Quit();
            WalkAway();
        };
        if (diaryFirst) {
            unlock();
            EXPECT_EQ(Stored("GuestTable"), 2);
        }
        OpenCalendar();
        Enter({7, 4, 6, 5, 3, 7});
        EXPECT_EQ(Stored("GuestTable"), diaryFirst ? 3 : 1);
        Enter({7, 3});  // re-closing, then a wrong date
        Quit();
        WalkAway();
        if (!diaryFirst) unlock();
        EXPECT_EQ(Stored("GuestTable"), 3);
        // Both flags are dropped while the stored 3 remains, so they can come back only from what
        // was stored.
        table->openDiary = table->solveHint = false;
        Restore();
        EXPECT_TRUE(table->openDiary);
        EXPECT_TRUE(table->solveHint);
    }
}

TEST_F(GuestTableRoom, Restores) {
    // The stored value is read as a sum: 1 brings back the hint, 2 the diary, 3 both. The paper's
    // count follows the diary part only, hence 0, 1, 1.
    struct Case {
        int stored;
        bool diary, hint;
        int related;
    };
    for (Case c : {Case{1, false, true, 0}, Case{2, true, false, 1}, Case{3, true, true, 1}}) {
        SCOPED_TRACE(c.stored);
        // Everything a restore should fill in is emptied first, the pad reference and the paper's
        // progress included; otherwise values left from the case before could satisfy the checks.
        table->openDiary = table->solveHint = false;
        table->passwordUI = nullptr;
        table->enterKey.clear();
        line->SetPositionCount(0);
        paper->checkCount = 0;
        paper->checkList = {false, false, false};
        Store("GuestTable", c.stored);
        Restore();
        EXPECT_EQ(table->openDiary, c.diary);
        EXPECT_EQ(table->solveHint, c.hint);
        EXPECT_EQ(paper->checkCount, c.related);
        EXPECT_EQ(table->passwordUI.Get(), pad->gameObject());
        Open("GuestTable");
        Touch(0);
        EXPECT_EQ(Picture(), c.diary ? 2 : 0) << "a diary unlocked before the save is shown open";
        Quit();
        WalkAway();
        // The calendar says the circles are joined in a star: the picture shows it.
        OpenCalendar();
        Frames(1);
        // No date was touched and the entered dates were cleared, so the six points can only come
        // from the restored hint.
        EXPECT_EQ(line->positionCount(), c.hint ? 6 : 0);
        EXPECT_EQ(line->gameObject()->activeSelf(), c.hint);
        if (c.hint) {
            EXPECT_EQ(line->GetPosition(0), line->GetPosition(5)) << "the star is closed";
            EXPECT_EQ(line->GetPosition(1), (engine::Vector3{2, 4, 0})) << "date 5 second";
        }
        Quit();
        WalkAway();
    }
}

}  // namespace
