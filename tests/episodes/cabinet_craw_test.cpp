// The cabinet, the craw that opens it and the paper it brings into the room:
// the calls between them in play and in the restore pass.
#include "Ep1Room.h"
#include "episodes/Ep1_CabinetEvent.h"
#include "episodes/Ep1_CrawEvent.h"
#include "episodes/Ep1_PaperEvent.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using ep1::json;

// A room with the cabinet and the craw, which refer to each other, and the paper. The cabinet's
// paperEvent and the paper's UpperBody name the same object, Room/PaperBody, so either event can
// show or hide it.
class CabinetRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        // Picture numbers as the tests use them: 0 is the closed cabinet, 1 its inside, 2 and 3
        // the box shut and open, 4 and 5 the bear whole and cut, 6 the inside with the bear cut, 7
        // the inside with the box open. Spots 1 to 3 are inside, and the tests read text 2 at spot
        // 2 and text 3 at spot 3.
        Load({{"Cabinet",
               "Ep1_CabinetEvent",
               {{"MyImage", ep1::Pictures(8)},
                {"MyTexts", ep1::Texts({2, 2, 4, 6})},
                {"eventPos", ep1::Spots(4)},
                {"_cabinetInner", "Room/Inner#SpriteRenderer"},
                {"crawEvent", "Events/Craw#Ep1_CrawEvent"},
                {"paperEvent", "Room/PaperBody"}}},
              {"Craw",
               "Ep1_CrawEvent",
               {{"MyImage", ep1::Pictures(1)},
                {"MyTexts", ep1::Texts({1, 3, 1})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"cabinetEvent", "Events/Cabinet#Ep1_CabinetEvent"}}},
              {"Paper",
               "Ep1_PaperEvent",
               {{"MyTexts", ep1::Texts({6})},
                {"checkList", {false, false, false}},
                {"UpperBody", "Room/PaperBody"}}}},
             {{{"name", "Inner"}, {"components", {{{"type", "SpriteRenderer"}, {"enabled", false}}}}},
              {{"name", "PaperBody"}}});
        cabinet = Get<Ep1_CabinetEvent>("Cabinet");
        craw = Get<Ep1_CrawEvent>("Craw");
    }
    // The inside is switched by its renderer's enabled flag, while the paper is switched by its
    // object's active state, so the two checks are not interchangeable.
    bool InnerDrawn() { return Find("Room/Inner")->GetComponent<engine::SpriteRenderer>()->enabled(); }
    bool PaperShown() { return Find("Room/PaperBody")->activeSelf(); }
    // Yes at the craw's question and read text 1 to its end.
    void UseCraw() {
        // The craw must already be on text 1, through OpenCraw or a closing of the shut cabinet;
        // otherwise the question is not reached and the assertion below ends this helper.
        Open("Craw");
        Show(0);
        Next();
        ASSERT_TRUE(Asking());
        Answer(true);
        while (BoxShows()) Next();
        Quit();
        WalkAway();
    }
    // Reads spot k's text in the open cabinet up to the question, or to the end.
    void ReadInside(int k) {
        Open("Cabinet");
        Show(k);
        // The limit of 8 advances is above the longest cabinet text, six sentences, so the loop
        // ends even if the box fails to close. After a closed box, Shown() still gives the last
        // sentence printed, which the callers rely on.
        for (int i = 0; i < 8 && BoxShows() && !Asking(); ++i) Next();
    }
    Ep1_CabinetEvent* cabinet = nullptr;
    Ep1_CrawEvent* craw = nullptr;
};

TEST_F(CabinetRoom, ClosingTheClosedCabinetTellsTheCraw) {
    Open("Cabinet");
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0}));
    EXPECT_EQ(Picture(), 0);
    // Nothing was read here: opening and closing the shut cabinet is enough to move the craw from
    // text 0 to text 1 and store that under the craw's own key.
    Quit();
    EXPECT_EQ(craw->NowTextNum, 1);
    EXPECT_TRUE(craw->detectCabinet);
    EXPECT_EQ(Stored("Craw"), 1);
}

TEST_F(CabinetRoom, NoAtTheCrawKeepsTheCabinetShutAndAsksAgain) {
    Open("Cabinet");
    Show(0);
    EXPECT_TRUE(Knows(DiaryType::Ep1_Cabinet));
    Next();
    Next();
    Quit();
    WalkAway();
    Open("Craw");
    EXPECT_TRUE(Knows(DiaryType::Ep1_Craw));
    Show(0);
    EXPECT_EQ(Shown(), "t1s0");
    Next();
    ASSERT_TRUE(Asking());
    Answer(false);
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(cabinet->isOpened);
    // The no left text 1 current, so reading starts it again and a single advance reaches the
    // question.
    Read();
    Next();
    EXPECT_TRUE(Asking()) << "text 1 asks again";
}

TEST_F(CabinetRoom, YesAtTheCrawAndClosingThePanelEarlyOpensTheCabinet) {
    EXPECT_FALSE(PaperShown());
    // Puts the craw on text 1 directly, without a visit to the cabinet.
    craw->OpenCraw();
    Open("Craw");
    Show(0);
    Next();
    Answer(true);
    EXPECT_EQ(Shown(), "t1s1");
    EXPECT_FALSE(cabinet->isOpened) << "the cabinet opens when the text ends";
    // The panel closes at t1s1 with t1s2 still unread. Closing early has to do the same work as
    // reading to the end, or the craw would be answered and the cabinet left shut.
    Quit();
    EXPECT_TRUE(cabinet->isOpened);
    EXPECT_TRUE(InnerDrawn());
    EXPECT_TRUE(PaperShown());
    EXPECT_TRUE(Knows(DiaryType::Ep1_OpenCabninet));
    EXPECT_EQ(Stored("Cabinet"), 1);
    EXPECT_EQ(Stored("Craw"), 2);
    EXPECT_EQ(craw->NowTextNum, 2);
    EXPECT_EQ(cabinet->NowTextNum, 1);
    WalkAway();
    Open("Cabinet");
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CabinetRoom, TheBearNeedsTheScissorsAndGivesTheBoxKey) {
    craw->OpenCraw();
    UseCraw();
    ASSERT_TRUE(cabinet->isOpened);
    // Without scissors: sentences 0 and 1, then the text ends.
    ReadInside(3);
    EXPECT_EQ(Shown(), "t3s1");
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(BoxShows());
    EXPECT_TRUE(Knows(DiaryType::Ep1_Bear));
    EXPECT_EQ(Picture(), 1) << "the end of the bear's text shows the inside again";
    Quit();
    WalkAway();

    Give(ItemType::SCISSORS);
    // With the scissors the text goes on past t3s1 to t3s2, and the question comes up with that
    // sentence.
    ReadInside(3);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Shown(), "t3s2");
    EXPECT_EQ(Picture(), 4);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{3})) << "the bear's own spot sparkles on its picture";
    Answer(true);
    EXPECT_EQ(Shown(), "t3s3");
    EXPECT_EQ(Picture(), 5) << "the seam cut as the sentence says so";
    EXPECT_TRUE(Has(ItemType::BOX_KEY));
    EXPECT_FALSE(Has(ItemType::SCISSORS));
    EXPECT_TRUE(Knows(DiaryType::Ep1_OpenBear));
    EXPECT_EQ(Stored("Cabinet"), 2);
    Next();
    EXPECT_EQ(Shown(), "t3s4");
    // Text 3 has six sentences, so ending after t3s4 leaves t3s5 unprinted.
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(Picture(), 6) << "the inside shows the bear cut open";
    Quit();
    WalkAway();

    // Read again, the cut bear shows only its sentence 4 over picture 5.
    Open("Cabinet");
    EXPECT_EQ(Picture(), 6);
    Show(3);
    EXPECT_EQ(Shown(), "t3s4");
    EXPECT_EQ(Picture(), 5);
    Next();
    EXPECT_FALSE(BoxShows());
}

TEST_F(CabinetRoom, TheBoxNeedsTheBoxKeyAndUsesIt) {
    craw->OpenCraw();
    UseCraw();
    ReadInside(2);
    EXPECT_EQ(Shown(), "t2s0") << "without the key only sentence 0";
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(Asking());
    Quit();
    WalkAway();

    // The key is given directly, so the bear stays uncut here and the stored number goes from 1
    // straight to 3.
    Give(ItemType::BOX_KEY);
    ReadInside(2);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Shown(), "t2s1");
    EXPECT_EQ(Picture(), 2);
    Answer(true);
    EXPECT_EQ(Shown(), "t2s2");
    EXPECT_EQ(Picture(), 3) << "the clock inside, as the sentence says";
    EXPECT_FALSE(Has(ItemType::BOX_KEY));
    EXPECT_TRUE(Knows(DiaryType::Ep1_Clock));
    EXPECT_EQ(Stored("Cabinet"), 3);
    Quit();
    WalkAway();
    Open("Cabinet");
    Show(2);
    EXPECT_EQ(Shown(), "t2s2") << "the open box starts at sentence 2";
    EXPECT_EQ(Picture(), 3);
    Next();
    EXPECT_EQ(Shown(), "t2s3");
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(Picture(), 7) << "the inside shows the box opened";
}

TEST_F(CabinetRoom, ANoInsideTheCabinetClosesTheBoxAndShowsTheInside) {
    craw->OpenCraw();
    UseCraw();
    Give(ItemType::SCISSORS);
    ReadInside(3);
    ASSERT_TRUE(Asking());
    Answer(false);
    EXPECT_FALSE(BoxShows());
    // The question had picture 4 and spot 3 alone; the no brings back the plain inside with its
    // three spots.
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Has(ItemType::SCISSORS));
    EXPECT_EQ(cabinet->NowTextNum, 3) << "the cabinet's own end of text keeps it";
}

TEST_F(CabinetRoom, RestoresRebuildTheCabinetAndTheCrawBringsThePaperBack) {
    struct Case {
        int cabinet, craw;
        bool opened, bear, box, paper;
        int crawText, picture;
    };
    // The cabinet's number is cumulative: 1 is opened, 2 adds the bear, 3 adds the box. The paper
    // follows the craw's number instead, as the last case shows: cabinet 3 with craw 0 gives an
    // open cabinet and no paper.
    for (Case c : {Case{0, 1, false, false, false, false, 1, 0}, Case{1, 2, true, false, false, true, 2, 1},
                   Case{2, 2, true, true, false, true, 2, 6}, Case{3, 2, true, true, true, true, 2, 7},
                   Case{3, 0, true, true, true, false, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << "cabinet " << c.cabinet << ", craw " << c.craw);
        // The cases share one room, so all state is put back first. Without it the last case would
        // inherit craw text 2 and a visible paper from the case before, where it expects 0 and a
        // hidden one.
        cabinet->isOpened = cabinet->isBearOpened = cabinet->isBoxOpened = false;
        craw->NowTextNum = 0;
        craw->isCrawUsed = craw->detectCabinet = false;
        Find("Room/PaperBody")->SetActive(false);
        Find("Room/Inner")->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
        // Handed out in each case so that its loss can be seen: a stored 3 means the key was used,
        // and the restore must take it away.
        Give(ItemType::BOX_KEY);
        Store("Cabinet", c.cabinet);
        Store("Craw", c.craw);
        Restore();
        EXPECT_EQ(cabinet->isOpened, c.opened);
        EXPECT_EQ(InnerDrawn(), c.opened);
        EXPECT_EQ(cabinet->isBearOpened, c.bear);
        EXPECT_EQ(cabinet->isBoxOpened, c.box);
        EXPECT_EQ(Has(ItemType::BOX_KEY), !c.box);
        EXPECT_EQ(PaperShown(), c.paper);
        EXPECT_EQ(craw->NowTextNum, c.crawText);
        // In play, the craw opening the cabinet stores 1. If its restore did the same, a stored 2
        // or 3 would drop to 1 and the bear or box would be lost at the next restart.
        EXPECT_EQ(Stored("Cabinet"), c.cabinet) << "the craw's restore stores nothing for the cabinet";
        Open("Cabinet");
        EXPECT_EQ(Picture(), c.picture) << "the cabinet as it was left";
        Quit();
        WalkAway();
    }
}

}  // namespace
