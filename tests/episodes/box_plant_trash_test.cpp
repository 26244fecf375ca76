// The box, the plant and the trash: one question each, driven through the
// panel, the typewriter and the yes/no buttons.
#include "Ep1Room.h"
#include "episodes/Ep1_BoxEvent.h"
#include "episodes/Ep1_PaperEvent.h"
#include "episodes/Ep1_PlantEvent.h"
#include "episodes/Ep1_TrashEvent.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using ep1::json;
using ep1::Obj;

// A room with one box event and the shovel object it refers to. Text 0 has five sentences, 0 to 4,
// and text 1 has two, so a reading of text 0 that stops after sentence 3 has stopped early and not
// merely run out.
class BoxRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        // The event names the shovel by the path Room/Shovel, so the room list that follows has to
        // hold an object called Shovel. If either name changes, the other must change with it, and
        // so must the Find calls in the tests.
        Load({{"Box",
               "Ep1_BoxEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"MyTexts", ep1::Texts({5, 2})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"shovel", "Room/Shovel"}}}},
             {{{"name", "Shovel"}}});
        // The pointer can only be fetched once Load has built the event.
        box_ = Get<Ep1_BoxEvent>("Box");
    }
    Ep1_BoxEvent* box_ = nullptr;
};

TEST_F(BoxRoom, FirstReadingStoresAtOnceAndYesTakesTheShovelAtSentenceThree) {
    Open("Box");
    Show(0);
    EXPECT_EQ(Stored("Box"), 1) << "before any advance";
    EXPECT_TRUE(Knows(DiaryType::Ep1_Box));
    Next();
    EXPECT_EQ(Shown(), "t0s1");
    // This advance raises the question where t0s2 would have come; after the yes the text goes on
    // at t0s3.
    Next();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(Shown(), "t0s1") << "the sentence before the question stays";
    Answer(true);
    EXPECT_EQ(Shown(), "t0s3");
    EXPECT_TRUE(Has(ItemType::SHOVEL));
    EXPECT_TRUE(Knows(DiaryType::Ep1_Shovel));
    EXPECT_FALSE(Find("Room/Shovel")->activeSelf());
    EXPECT_EQ(Stored("Box"), 2);
    Next();
    EXPECT_FALSE(BoxShows()) << "with the shovel taken the text ends after sentence 3";
    // The end of text 0 moved the number from 0 to 1.
    EXPECT_EQ(box_->NowTextNum, 1);
    // Taken: the box never asks again and shows only its first sentence.
    box_->NowTextNum = 0;
    // The number went back to 0 by hand because the last ending left it at 1, and the sentence
    // expected here belongs to text 0.
    Read();
    EXPECT_EQ(Shown(), "t0s0");
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(Asking());
}

// Picture 0 has the shovel lying across the top, picture 1 the box without it.
TEST_F(BoxRoom, TheBoxIsDrawnWithoutItsShovelOnceItIsTaken) {
    Open("Box");
    EXPECT_EQ(Picture(), 0);
    Show(0);
    Next();
    Next();
    Answer(true);
    EXPECT_EQ(Shown(), "t0s3");
    EXPECT_EQ(Picture(), 1) << "taken as the sentence says so";
    Quit();
    WalkAway();
    Open("Box");
    EXPECT_EQ(Picture(), 1) << "opened again";
    Quit();
    WalkAway();
    // The flag is cleared in memory so that picture 1 can only come from the stored 2 being read
    // back by the restore.
    box_->gainShovel = false;
    Store("Box", 2);
    Restore();
    Open("Box");
    EXPECT_EQ(Picture(), 1) << "after a restart";
}

TEST_F(BoxRoom, NoClosesTheTextBoxAndMovesToTheNextText) {
    Open("Box");
    Show(0);
    Next();
    Next();
    Answer(false);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(box_->NowTextNum, 1);
    EXPECT_FALSE(Has(ItemType::SHOVEL));
    // The 1 was stored by the first reading; the no adds nothing to it, and 2 is kept for a taken
    // shovel.
    EXPECT_EQ(Stored("Box"), 1);
}

TEST_F(BoxRoom, RestoresFromEveryProgressNumber) {
    struct Case {
        int stored;
        bool firstOpen, gain, shovelShown;
    };
    // Stored 0 is an untouched box, 1 a box that has been read, and 2 a box whose shovel is gone,
    // which also implies it was read: both flags are set and the room's shovel is hidden.
    for (Case c : {Case{0, false, false, true}, Case{1, true, false, true}, Case{2, true, true, false}}) {
        SCOPED_TRACE(c.stored);
        // The cases share one room, so each starts from cleared flags and a visible shovel.
        // Without this, the FirstOpen set by stored 1 would still be true for stored 2 and hide a
        // restore that failed to set it.
        box_->FirstOpen = box_->gainShovel = false;
        Find("Room/Shovel")->SetActive(true);
        Store("Box", c.stored);
        Restore();
        EXPECT_EQ(box_->FirstOpen, c.firstOpen);
        EXPECT_EQ(box_->gainShovel, c.gain);
        EXPECT_EQ(Find("Room/Shovel")->activeSelf(), c.shovelShown);
    }
}

}  // namespace

namespace {

// A room with one plant event and two scene objects whose sprites it changes. Pictures 2 and 3
// have names of their own, ui/title and ui/button_blank, so a test can tell which picture went to
// which renderer; the other three are all ui/logo and are told apart by Picture() alone.
class PlantRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        Load({{"Plant",
               "Ep1_PlantEvent",
               {{"MyImage", {"ui/logo", "ui/logo", "ui/title", "ui/button_blank", "ui/logo"}},
                {"MyTexts", ep1::Texts({4, 4, 4})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"NowSprite", "Room/Plant#SpriteRenderer"},
                {"BrightSprite", "Room/Bright#SpriteRenderer"}}}},
             {{{"name", "Plant"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "Bright"}, {"components", {{{"type", "SpriteRenderer"}}}}}});
        plant = Get<Ep1_PlantEvent>("Plant");
    }
    // Gives the name of the sprite set on the room object, not the picture in the panel. It is
    // empty until the event hands one over. The object must exist and carry a SpriteRenderer,
    // since both are used without a check.
    std::string RoomSprite(const std::string& name) {
        return Find("Room/" + name)->GetComponent<engine::SpriteRenderer>()->sprite.name();
    }
    // Reads text 0 up to its question.
    void ToQuestion() {
        Open("Plant");
        Show(0);
        Next();
        Next();
        // ASSERT_TRUE needs a void function, and a failure here leaves only this helper: the
        // calling test still runs on.
        ASSERT_TRUE(Asking());
    }
    Ep1_PlantEvent* plant = nullptr;
};

TEST_F(PlantRoom, TheFirstAnswerGoesOnAtSentenceThreeOfTheTextItLeavesCurrent) {
    struct Case {
        bool yes;
        std::string next;
        int stored, picture;
    };
    // No first: the leaves stay on and the question comes back.
    for (Case c : {Case{false, "t0s3", 0, 0}, Case{true, "t1s3", 1, 1}}) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        ToQuestion();
        Answer(c.yes);
        // The position in the text carries over the answer while the text itself may change. A no
        // stays in text 0 and gives t0s3; a yes moves to text 1 and gives t1s3, the last of its
        // four sentences.
        EXPECT_EQ(Shown(), c.next);
        EXPECT_EQ(Stored("Plant"), c.stored);
        EXPECT_EQ(Picture(), c.picture);
        // A yes puts picture 2 on Plant and picture 3 on Bright. After a no both names are still
        // empty, as neither renderer has been given a sprite.
        EXPECT_EQ(RoomSprite("Plant"), c.yes ? "ui/title" : "");
        EXPECT_EQ(RoomSprite("Bright"), c.yes ? "ui/button_blank" : "");
        Quit();
        EXPECT_TRUE(Knows(DiaryType::Ep1_Plant)) << "the leafy plant's text ended";
        WalkAway();
    }
}

TEST_F(PlantRoom, DiggingNeedsTheShovelAndUsesIt) {
    ToQuestion();
    Answer(true);
    Quit();
    // Without the shovel the cleared plant shows its first sentence only.
    Open("Plant");
    EXPECT_TRUE(Knows(DiaryType::Ep1_NonPlant));
    Show(0);
    // Opened afresh, text 1 starts at sentence 0, although the answer had entered it at sentence
    // 3.
    EXPECT_EQ(Shown(), "t1s0");
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(Asking());

    Give(ItemType::SHOVEL);
    // With the shovel held, the same text 1 runs past t1s0 to t1s1 and then asks. The yes moves to
    // text 2 at sentence 3, the same carry-over as at the first question.
    Read();
    Next();
    EXPECT_EQ(Shown(), "t1s1");
    Next();
    ASSERT_TRUE(Asking());
    Answer(true);
    EXPECT_EQ(Shown(), "t2s3");
    EXPECT_EQ(Picture(), 4);
    EXPECT_FALSE(Has(ItemType::SHOVEL));
    EXPECT_EQ(Stored("Plant"), 2);
    Quit();
    Open("Plant");
    EXPECT_TRUE(Knows(DiaryType::Ep1_NonDesert));
    EXPECT_EQ(Picture(), 4);
    Read();
    EXPECT_EQ(Shown(), "t2s0") << "the dug plant prints its own text";
    Next();
    EXPECT_EQ(Shown(), "t2s1");
}

TEST_F(PlantRoom, RestoresAddOneToTheSceneLeafStep) {
    struct Case {
        int stored, text, leafStep;
        bool dug;
    };
    // The stored number picks the text, 1 or 2, but the leaf step ends at 1 in both cases: digging
    // is kept in _useShovel and is not a further step.
    for (Case c : {Case{1, 1, 1, false}, Case{2, 2, 1, true}}) {
        SCOPED_TRACE(c.stored);
        // Both cases must start from step 0. Left alone, the second would begin at the 1 the first
        // one reached, and adding one would give 2.
        plant->NowEventNum = 0;
        plant->NowTextNum = 0;
        plant->_useShovel = false;
        Store("Plant", c.stored);
        Restore();
        EXPECT_EQ(plant->NowTextNum, c.text);
        EXPECT_EQ(plant->NowEventNum, c.leafStep);
        EXPECT_EQ(plant->_useShovel, c.dug);
        EXPECT_EQ(RoomSprite("Plant"), "ui/title");
    }
}

// The trash and the paper it gives its clue to; the guest table's diary is
// stood in for by a direct call.
class TrashRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        // The trash stands before the paper in this list, and
        // ARestoreStoresForThePaperUnderThePapersOwnKey depends on the trash being restored first.
        // Of the three checkList entries the tests fill 0, the trash's clue, and 1, the diary's.
        Load({{"Trash",
               "Ep1_TrashEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"MyTexts", ep1::Texts({6, 3})},
                {"eventPos", {ep1::Spot(0, false), ep1::Spot(1)}},
                {"paperEvent", "Events/Paper#Ep1_PaperEvent"}}},
              {"Paper",
               "Ep1_PaperEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"MyTexts", ep1::Texts({7})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"checkList", {false, false, false}},
                {"UpperBody", "Room/PaperBody"}}}},
             {{{"name", "PaperBody"}}});
        trash = Get<Ep1_TrashEvent>("Trash");
        paper = Get<Ep1_PaperEvent>("Paper");
    }
    // Reads the paper through and returns the last sentence shown.
    std::string ReadPaper() {
        Open("Paper");
        Show(0);
        std::string last;
        // The sentence is saved before each advance, because the advance that closes the box has
        // no new sentence to give. The result is empty if the box never showed.
        while (BoxShows()) {
            last = Shown();
            Next();
        }
        Quit();
        WalkAway();
        return last;
    }
    Ep1_TrashEvent* trash = nullptr;
    Ep1_PaperEvent* paper = nullptr;
};

TEST_F(TrashRoom, SearchThenTheClueAtSentenceFour) {
    EXPECT_FALSE(Find("Room/PaperBody")->activeSelf()) << "the paper hides until the cabinet opens";
    Open("Trash");
    EXPECT_TRUE(Knows(DiaryType::Ep1_Trash));
    Show(0);
    Next();
    EXPECT_EQ(Shown(), "t0s1");
    Next();
    EXPECT_FALSE(BoxShows()) << "unsearched, text 0 ends after sentence 1";
    EXPECT_EQ(trash->NowTextNum, 1);

    // Text 0 ended and left text 1 current, and that is the text with the search question.
    Read();
    EXPECT_EQ(Shown(), "t1s0");
    Next();
    ASSERT_TRUE(Asking());
    Answer(true);
    EXPECT_EQ(Shown(), "t1s1");
    EXPECT_EQ(Stored("Trash"), 1);
    EXPECT_EQ(Picture(), 1);
    EXPECT_FALSE(SpotOn(1));
    EXPECT_TRUE(Knows(DiaryType::Ep1_OpenTrash));
    Quit();

    // The searched trash's new starting point lies in text 0, so that text is made current again.
    trash->NowTextNum = 0;
    Open("Trash");
    Show(0);
    EXPECT_EQ(Shown(), "t0s2") << "searched, text 0 starts at sentence 2";
    Next();
    // Two advances go from t0s2 through t0s3 to t0s4. Reaching sentence 4 stores 2 and raises the
    // paper's count from 0 to 1.
    Next();
    EXPECT_EQ(Shown(), "t0s4");
    EXPECT_EQ(Stored("Trash"), 2);
    EXPECT_EQ(paper->checkCount, 1);
    Quit();
    trash->NowTextNum = 0;
    Open("Trash");
    Show(0);
    EXPECT_EQ(Shown(), "t0s4") << "with the clue read it starts at sentence 4";
}

TEST_F(TrashRoom, NoAtTheSearchClosesTheBoxAndLeavesTheTrashShut) {
    // Starting on text 1 skips the first reading; one advance past t1s0 then brings the question.
    trash->NowTextNum = 1;
    Open("Trash");
    Show(0);
    Next();
    Answer(false);
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(trash->gainGlove);
    EXPECT_EQ(Stored("Trash"), 0);
}

TEST_F(TrashRoom, RestoresOpenOnTheSearchedTrash) {
    struct Case {
        int stored, relatedCount;
        std::string firstSentence;
    };
    // The paper's count is not reset between cases, so the one without a clue has to run first:
    // the count is 0 after stored 1 and becomes 1 after stored 2.
    for (Case c : {Case{1, 0, "t0s2"}, Case{2, 1, "t0s4"}}) {
        SCOPED_TRACE(c.stored);
        Store("Trash", c.stored);
        Restore();
        EXPECT_EQ(trash->NowEventNum, 1);
        EXPECT_EQ(paper->checkCount, c.relatedCount);
        Open("Trash");
        EXPECT_EQ(Picture(), 1);
        EXPECT_FALSE(SpotOn(1));
        // Makes text 0 current whatever the restore chose, since both expected sentences belong to
        // it.
        trash->NowTextNum = 0;
        Read();
        EXPECT_EQ(Shown(), c.firstSentence);
        Quit();
        WalkAway();
    }
}

TEST_F(TrashRoom, PaperOpensOnTwoDifferentCluesAndCountsEachOnce) {
    EXPECT_EQ(ReadPaper(), "t0s4") << "no clue: only to sentence 4";
    // The trash's clue, in play and again at a later restore.
    paper->OpenRelate(0);
    Store("Trash", 2);
    Restore();
    // Clue 0 has now arrived twice, by the direct call and by the restore of a stored 2, yet it
    // counts once and the paper still stops at sentence 4.
    EXPECT_EQ(paper->checkCount, 1);
    EXPECT_EQ(ReadPaper(), "t0s4");
    EXPECT_EQ(Stored("Paper"), 0);
    paper->OpenRelate(1);  // the diary
    // Two different clues are enough although checkList has three entries; the second one stores 1
    // and lets the text run to t0s6, the last of its seven sentences.
    EXPECT_EQ(Stored("Paper"), 1);
    EXPECT_EQ(ReadPaper(), "t0s6");
}

// Picture 0 is the torn letter, picture 1 the letter made whole; it shows
// from the first sentence past the torn part, once both pieces are in.
TEST_F(TrashRoom, ThePaperShowsItsWholeFormWhereItIsReadWhole) {
    struct Case {
        bool whole;
        std::vector<int> pictures;
    };
    // One entry for each sentence shown: five for the torn letter, sentences 0 to 4, and seven for
    // the whole one, where 5 and 6 show picture 1. The torn case comes first because clues, once
    // given, are not taken back.
    for (const Case& c : {Case{false, {0, 0, 0, 0, 0}}, Case{true, {0, 0, 0, 0, 0, 1, 1}}}) {
        SCOPED_TRACE(c.whole ? "whole" : "torn");
        if (c.whole) {
            paper->OpenRelate(0);
            paper->OpenRelate(1);
        }
        Open("Paper");
        EXPECT_EQ(Picture(), 0);
        Show(0);
        std::vector<int> seen;
        while (BoxShows()) {
            seen.push_back(Picture());
            Next();
        }
        EXPECT_EQ(seen, c.pictures);
        Quit();
        WalkAway();
    }
    Open("Paper");
    Show(0);
    EXPECT_EQ(Picture(), 0) << "read again, it starts on the torn letter";
}

TEST_F(TrashRoom, ARestoreStoresForThePaperUnderThePapersOwnKey) {
    // The diary's clue is in; the trash's restore comes first in the pass and
    // reveals the paper before the paper's own restore has handed it its key.
    paper->OpenRelate(1);
    paper->MyKey = 0;
    // A stored 2 makes the trash hand over clue 0 during the restore. With clue 1 already in, that
    // is the second clue, so the paper stores its 1 in the middle of the pass.
    Store("Trash", 2);
    Restore();
    EXPECT_EQ(Stored("Paper"), 1);
    EXPECT_EQ(Stored("Trash"), 2) << "the trash's record is not overwritten";
}

TEST_F(TrashRoom, PaperRestoredOpenReadsToTheEnd) {
    Store("Paper", 1);
    Restore();
    EXPECT_TRUE(paper->OpenAll);
    EXPECT_EQ(ReadPaper(), "t0s6");
    paper->OpenRelate(0);
    // The restore sets OpenAll directly and leaves the count at 0, so the full reading above came
    // from the flag. A clue arriving later is then ignored.
    EXPECT_EQ(paper->checkCount, 0) << "a restored paper has every clue already";
}

}  // namespace
