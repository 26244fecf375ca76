// The side table, the photos, the notice and a plain object: objects that
// only add texts and diary entries.
#include "Ep1Room.h"
#include "episodes/Ep1_BloodEvent.h"
#include "episodes/Ep1_NoticeEvent.h"
#include "episodes/Ep1_PhotoEvent.h"
#include "episodes/Ep1_TableEvent.h"

namespace {

// Fixture for four objects that share a room but do not refer to each other. Only the table is
// kept as a member; the tests reach the others by name.
class TableRoom : public ep1::Ep1Room {
protected:
    // The photo object has multiView set and is browsed with the panel's buttons: spots 0 and 1
    // belong to the left photo, spot 2 to the right one. The notice has two texts and the plain
    // object three, so that staying on a text and moving on can be told apart.
    void SetUp() override {
        Load({{"Table",
               "Ep1_TableEvent",
               {{"MyImage", ep1::Pictures(3)},
                {"MyTexts", ep1::Texts({2, 3, 3})},
                {"eventPos", ep1::Spots(3)}}},
              {"Photo",
               "Ep1_PhotoEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"multiView", true},
                {"MyTexts", ep1::Texts({2, 1, 2})},
                {"eventPos", {ep1::Spot(0, false), ep1::Spot(1, false), ep1::Spot(2, false)}}}},
              {"Notice",
               "Ep1_NoticeEvent",
               {{"MyImage", ep1::Pictures(1)},
                {"MyTexts", ep1::Texts({1, 1})},
                {"eventPos", {ep1::Spot(0, false)}}}},
              {"Blood",
               "Ep1_BloodEvent",
               {{"MyImage", ep1::Pictures(1)},
                {"MyTexts", ep1::Texts({1, 1, 1})},
                {"eventPos", {ep1::Spot(0, false)}}}}});
        table = Get<Ep1_TableEvent>("Table");
    }
    // Presses the real button of the panel and lets one frame pass, so a test sees the picture
    // after the change.
    void Browse(bool left) {
        Find(left ? "EventUI/Panel/Left" : "EventUI/Panel/Right")->GetComponent<engine::Button>()->Press();
        Frames(1);
    }
    Ep1_TableEvent* table = nullptr;
};

TEST_F(TableRoom, YesAtAPictureShowsItForTheRestOfTheText) {
    // Spots and pictures are crossed: spot 2 shows picture 1 and spot 1 shows picture 2. The death
    // paper must come first, because it leaves the table unrecorded. Diary entries stay once
    // known, so in the other order the table's entry would already be there.
    struct Case {
        int spot, picture;
        DiaryType entry;
        bool tableRecorded;
    };
    for (Case c :
         {Case{2, 1, DiaryType::Ep1_DeathPaper, false}, Case{1, 2, DiaryType::Ep1_ChildPicture, true}}) {
        SCOPED_TRACE(c.spot);
        Open("Table");
        Show(c.spot);
        Next();
        ASSERT_TRUE(Asking());
        // The yes prints sentence 1 together with its picture. The picture and the hidden spots
        // then hold through sentence 2 until the box closes.
        Answer(true);
        const std::string t = "t" + std::to_string(c.spot);
        EXPECT_EQ(Shown(), t + "s1");
        EXPECT_EQ(Picture(), c.picture);
        EXPECT_TRUE(SpotsOn().empty());
        EXPECT_TRUE(Knows(c.entry));
        Next();
        EXPECT_EQ(Shown(), t + "s2");
        Next();
        EXPECT_FALSE(BoxShows());
        EXPECT_EQ(Picture(), 0);
        EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(Knows(DiaryType::Ep1_Table), c.tableRecorded);
        // Looking at a picture is not a change of view for the table itself, whose event number
        // stays 0.
        EXPECT_EQ(table->NowEventNum, 0);
        Quit();
        WalkAway();
    }
}

TEST_F(TableRoom, NoAtAPictureEndsTheTextAndRecordsTheTable) {
    Open("Table");
    Show(1);
    Next();
    Answer(false);
    EXPECT_FALSE(BoxShows());
    // Refusing the picture at spot 1 still records the table, but not the picture that was never
    // shown.
    EXPECT_TRUE(Knows(DiaryType::Ep1_Table));
    EXPECT_FALSE(Knows(DiaryType::Ep1_ChildPicture));
    EXPECT_EQ(Picture(), 0);
}

TEST_F(TableRoom, PhotosRecordAsTheyAreShown) {
    Open("Photo");
    // The first photo is on show as soon as the panel opens, and being shown is what records it.
    EXPECT_TRUE(Knows(DiaryType::Ep1_LeftPhoto)) << "without any text read";
    EXPECT_FALSE(Knows(DiaryType::Ep1_RightPhoto));
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1}));
    Show(0);
    EXPECT_TRUE(BoxShows());
    Browse(false);
    EXPECT_FALSE(BoxShows()) << "browsing closes the text box";
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{2}));
    EXPECT_TRUE(Knows(DiaryType::Ep1_RightPhoto));
    // No spot has been touched since browsing. The text that comes is the right photo's, so
    // browsing must also have moved the current spot from 0 to 2.
    Read();
    EXPECT_EQ(Shown(), "t2s0") << "the right photo's spot is current";
    Browse(true);
    EXPECT_EQ(Picture(), 0);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(BoxShows());
}

TEST_F(TableRoom, TheNoticeRecordsAtEveryEndAndKeepsItsText) {
    auto* notice = Get<Ep1_NoticeEvent>("Notice");
    Open("Notice");
    // The panel closes with no sentence asked for, and the entry is made all the same.
    Quit();
    EXPECT_TRUE(Knows(DiaryType::Ep1_LeftWall)) << "closing the panel ends the text";
    player->MyDiarys[static_cast<size_t>(ToInt(DiaryType::Ep1_LeftWall))] = false;
    WalkAway();
    Open("Notice");
    Show(0);
    Next();
    EXPECT_FALSE(BoxShows());
    // There is a second text, but the notice does not move on to it when its first one ends.
    EXPECT_EQ(notice->NowTextNum, 0);
}

TEST_F(TableRoom, APlainObjectMovesOnToItsLastTextAndStays) {
    std::vector<std::string> shown;
    // The first visit moves the text number on twice, from 0 to 1 when the box closes and to 2
    // when the panel does, so text 1 is never seen. At 2, the last text, further ends change
    // nothing: the later visits all print t2s0.
    for (int i = 0; i < 4; ++i) {
        Open("Blood");
        Show(0);
        shown.push_back(Shown());
        Next();
        Quit();
        WalkAway();
    }
    // Each reading ends once with its last sentence and once more with the panel.
    EXPECT_EQ(shown, (std::vector<std::string>{"t0s0", "t2s0", "t2s0", "t2s0"}));
}

}  // namespace
