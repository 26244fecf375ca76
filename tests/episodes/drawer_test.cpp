// The chest of drawers: the stuck bottom drawer that the ship's little key
// opens, the letter inside it, and the drawer as a restart finds it.
#include "Ep1Room.h"
#include "episodes/Ep1_DrawerEvent.h"

namespace {

class DrawerRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        Load({{"Drawer",
               "Ep1_DrawerEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"MyTexts", ep1::Texts({2, 8})},
                {"eventPos", {ep1::Spot(0), ep1::Spot(1)}}}}});
        drawer = Get<Ep1_DrawerEvent>("Drawer");
    }
    // Reads the bottom drawer from its first sentence; the sentences shown,
    // answering the question (if it comes) with `yes`.
    std::vector<std::string> ReadBottom(bool yes) {
        std::vector<std::string> shown;
        Open("Drawer");
        Show(1);
        while (BoxShows() && shown.size() < 20) {
            shown.push_back(Shown());
            Next();
            if (Asking()) {
                // The question's buttons stand with its sentence.
                shown.push_back(Shown());
                shown.push_back("?");
                Answer(yes);
            }
        }
        Quit();
        WalkAway();
        return shown;
    }
    Ep1_DrawerEvent* drawer = nullptr;
};

TEST_F(DrawerRoom, TheShipsKeyOpensTheBottomDrawer) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ReadBottom(true), (V{"t1s0", "t1s1", "t1s2"})) << "without the key: the keyhole, no question";
    EXPECT_EQ(Stored("Drawer"), 0);
    Give(ItemType::KEY);
    EXPECT_EQ(ReadBottom(false), (V{"t1s0", "t1s1", "t1s2", "t1s3", "?"})) << "no keeps it shut";
    EXPECT_TRUE(Has(ItemType::KEY));
    EXPECT_FALSE(drawer->isOpened);
    EXPECT_EQ(ReadBottom(true), (V{"t1s0", "t1s1", "t1s2", "t1s3", "?", "t1s4", "t1s5", "t1s6", "t1s7"}));
    EXPECT_TRUE(drawer->isOpened);
    EXPECT_FALSE(Has(ItemType::KEY)) << "the key stays in the drawer's lock";
    EXPECT_TRUE(Knows(DiaryType::Ep1_ForHelen)) << "the letter inside";
    EXPECT_EQ(Stored("Drawer"), 1);
    EXPECT_EQ(ReadBottom(true), (V{"t1s5", "t1s6", "t1s7"})) << "later readings show what it holds";
}

TEST_F(DrawerRoom, TheTopDrawerReadsAsItIs) {
    Give(ItemType::KEY);
    for (int i = 0; i < 2; ++i) {
        Open("Drawer");
        Show(0);
        EXPECT_EQ(Shown(), "t0s0");
        Next();
        EXPECT_EQ(Shown(), "t0s1");
        Next();
        EXPECT_FALSE(BoxShows());
        EXPECT_EQ(drawer->NowTextNum, 0) << "each spot reads its own drawer";
        Quit();
        WalkAway();
    }
    EXPECT_TRUE(Has(ItemType::KEY));
}

TEST_F(DrawerRoom, ARestartFindsTheDrawerOpen) {
    Store("Drawer", 1);
    Restore();
    EXPECT_TRUE(drawer->isOpened);
    Open("Drawer");
    EXPECT_EQ(Picture(), 1) << "the open drawer";
    Show(1);
    EXPECT_EQ(Shown(), "t1s5");
}

}  // namespace
