// The ship and the flower, which call each other through RelateEvent.
#include "Ep1Room.h"
#include "episodes/Ep1_FlowerEvent.h"
#include "episodes/Ep1_ShipEvent.h"

namespace {

// Fixture for two objects that each hold the path of the other. Opening the ship lets the flower
// go on, the flower's memo fills the ship with water, and the water yields the key. Neither can be
// tested to the end alone, and what one stores may change what the other has stored.
class ShipRoom : public ep1::Ep1Room {
protected:
    // Both first texts have four sentences and both second texts three, so a reading that stops
    // early can be told from one that reaches the end.
    void SetUp() override {
        Load({{"Ship",
               "Ep1_ShipEvent",
               {{"MyImage", ep1::Pictures(3)},
                {"MyTexts", ep1::Texts({4, 3})},
                {"eventPos", {ep1::Spot(0), ep1::Spot(1)}},
                {"RelateEvent", "Events/Flower"}}},
              {"Flower",
               "Ep1_FlowerEvent",
               {{"MyImage", ep1::Pictures(1)},
                {"MyTexts", ep1::Texts({4, 3})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"RelateEvent", "Events/Ship"}}}});
        ship = Get<Ep1_ShipEvent>("Ship");
        flower = Get<Ep1_FlowerEvent>("Flower");
    }
    // Reads the flower's current text; answers the question if one comes.
    std::vector<std::string> ReadFlower(bool yes = true) {
        Open("Flower");
        Show(0);
        std::vector<std::string> shown;
        // Each sentence is noted before the advance. If the advance brings a question, the answer
        // itself prints the next sentence or closes the box, so no further Next is needed here; a
        // refusal ends the loop.
        while (BoxShows()) {
            shown.push_back(Shown());
            Next();
            if (Asking()) Answer(yes);
        }
        // Leaves the flower fully, so that a test can go straight to the ship or read the flower
        // again.
        Quit();
        WalkAway();
        return shown;
    }
    Ep1_ShipEvent* ship = nullptr;
    Ep1_FlowerEvent* flower = nullptr;
};

TEST_F(ShipRoom, TheShipsFirstOpeningStoresOneForBoth) {
    // Opening the panel is enough; no sentence has been read when both values are stored.
    Open("Ship");
    EXPECT_TRUE(Knows(DiaryType::Ep1_Ship));
    EXPECT_EQ(Stored("Ship"), 1);
    EXPECT_EQ(Stored("Flower"), 1);
    EXPECT_TRUE(flower->isDetectShip);
}

TEST_F(ShipRoom, TheFlowerMovesToItsMemoWhateverTheAnswer) {
    struct Case {
        bool yes;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{true, {"t0s0", "t0s1", "t0s2", "t0s3"}}, Case{false, {"t0s0", "t0s1"}}}) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        // The first case has moved the flower on to its memo, so the second puts it back to text 0
        // and clears its panel flag.
        flower->NowTextNum = 0;
        flower->isPanelOpen = false;
        // The question follows sentence 1. Yes reads on through sentences 2 and 3, no stops there,
        // and both leave the flower at text 1.
        EXPECT_EQ(ReadFlower(c.yes), c.shown);
        EXPECT_EQ(flower->NowTextNum, 1);
        EXPECT_TRUE(Knows(DiaryType::Ep1_Flower));
        EXPECT_TRUE(Knows(DiaryType::Ep1_FlowerMemo));
    }
}

TEST_F(ShipRoom, WaterFromTheMemoThenTheKeyOnce) {
    // Starts at the memo, without the first text. The memo has three sentences but stops after the
    // first until the ship has been opened.
    flower->NowTextNum = 1;
    EXPECT_EQ(ReadFlower(), (std::vector<std::string>{"t1s0"})) << "before the ship was seen";
    EXPECT_EQ(Stored("Flower"), 0);

    // The ship without water: text 0 ends after sentence 1.
    Open("Ship");
    Show(0);
    // Text 0 has four sentences, yet the second advance closes the box, because there is no water
    // to go on with.
    Next();
    Next();
    EXPECT_FALSE(BoxShows());
    Quit();
    WalkAway();

    // Opening the ship above has changed the flower, so the same memo now reads to its end. That
    // pours the water and stores 2 for both objects.
    EXPECT_EQ(ReadFlower(), (std::vector<std::string>{"t1s0", "t1s1", "t1s2"}));
    EXPECT_EQ(Stored("Flower"), 2);
    EXPECT_EQ(Stored("Ship"), 2);
    EXPECT_TRUE(ship->readyWater);

    Open("Ship");
    Show(0);
    // The same two advances that closed the box before now reach sentence 2, where the key is
    // given, the picture changes and the ship stores 3.
    Next();
    Next();
    EXPECT_EQ(Shown(), "t0s2");
    EXPECT_EQ(Picture(), 2);
    EXPECT_TRUE(SpotsOn().empty());
    EXPECT_TRUE(Has(ItemType::KEY));
    EXPECT_TRUE(Knows(DiaryType::Ep1_ShipKey));
    EXPECT_EQ(Stored("Ship"), 3);
    Next();
    Next();
    EXPECT_FALSE(BoxShows());
    // The key's picture lasts only as long as the text; its end brings back the first picture and
    // both spots.
    EXPECT_EQ(Picture(), 0);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1}));

    // Water again (a memo re-read after the flower forgot) gives no second key.
    ship->GetWater();
    // Read again with water but with the key already owned: the text ends after sentence 1 as it
    // did without water.
    Read();
    Next();
    Next();
    EXPECT_FALSE(BoxShows()) << "the key is owned";
}

TEST_F(ShipRoom, LookingInsideAsksAtSentenceOne) {
    Open("Ship");
    Touch(1);
    // Spot 1 prints at once when touched; no separate reading step is needed.
    EXPECT_EQ(Shown(), "t1s0");
    Next();
    ASSERT_TRUE(Asking());
    // The yes prints sentence 1 itself and changes the picture with it, so no advance stands
    // between the answer and the check.
    Answer(true);
    EXPECT_EQ(Shown(), "t1s1");
    EXPECT_EQ(Picture(), 1);
    EXPECT_TRUE(SpotsOn().empty());
    EXPECT_TRUE(Knows(DiaryType::Ep1_ShipInside));
    Next();
    EXPECT_EQ(Shown(), "t1s2") << ship->NowTextNum;
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(Picture(), 0);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{0, 1}));
    EXPECT_EQ(ship->NowTextNum, 1) << "the ship's text never moves on by itself";
}

TEST_F(ShipRoom, RestoresAndWhatTheyTellTheFlower) {
    // Stored 1 means the ship was seen, 2 that it holds water, 3 that the key was taken and the
    // water is gone. The ship raises the flower from 0 to 1 in the first case and leaves a 2 alone
    // in the others.
    struct Case {
        int ship, flowerBefore, flowerAfter;
        bool water, flowerKnows;
    };
    // A ship holding the water (2) restores over a vase already poured (2):
    // the vase stays poured, its memo never pours a second time.
    for (Case c : {Case{1, 0, 1, false, true}, Case{2, 2, 2, true, false}, Case{3, 2, 2, false, false}}) {
        SCOPED_TRACE(c.ship);
        // Cleared on both objects before each restore, so that a true flag can only come from the
        // stored values.
        ship->readyWater = ship->openOnce = false;
        flower->isDetectShip = false;
        flower->nowEventCount = 0;
        Store("Ship", c.ship);
        Store("Flower", c.flowerBefore);
        Restore();
        // Holds for all three stored values, since each of them means that the ship has been
        // opened before.
        EXPECT_TRUE(ship->openOnce);
        EXPECT_EQ(ship->readyWater, c.water);
        EXPECT_EQ(Stored("Flower"), c.flowerAfter)
            << "a restored ship tells the flower as in play, never lowering it";
        EXPECT_EQ(flower->isDetectShip, c.flowerKnows);
    }
}

}  // namespace
