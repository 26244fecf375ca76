// The cloth's tapping game: the question, taps with their cooldown, holding
// the button, leaving mid-game, the scissors and the restores.
#include "Ep1Room.h"
#include "episodes/Ep1_ClothEvent.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/PointerEvents.h"

namespace {

// Fixture for a room with a single cloth in it. SetUp() builds the room and keeps a pointer to its
// event, and the helpers take a test to the running game and press through it, so that each test
// checks just its own part.
class ClothRoom : public ep1::Ep1Room {
protected:
    void SetUp() override {
        // Text n, sentence m reads as "t<n>s<m>", so an expected string names the exact sentence.
        // Entry 3 of MyImage is the odd one out, which lets a check on a sprite name tell it from
        // the other four.
        Load({{"Cloth",
               "Ep1_ClothEvent",
               {{"MyImage", {"ui/logo", "ui/logo", "ui/logo", "ui/title", "ui/logo"}},
                {"MyTexts", ep1::Texts({5, 2, 3})},
                {"eventPos", {ep1::Spot(0, false), ep1::Spot(1), ep1::Spot(2)}},
                {"MaxClickCount", 5},
                {"MyRender", "Room/Cloth#SpriteRenderer"}}}},
             {{{"name", "Cloth"}, {"components", {{{"type", "SpriteRenderer"}}}}}});
        cloth = Get<Ep1_ClothEvent>("Cloth");
    }
    // Reads the closed cloth to its question and answers yes: the game runs.
    void StartGame() {
        Open("Cloth");
        Show(0);
        Next();
        Next();
        Next();
        // A failed ASSERT in a helper returns from the helper alone and the calling test goes on,
        // so later failures in a test may be the echo of this one.
        ASSERT_TRUE(Asking());
        EXPECT_EQ(Shown(), "t0s2");
        Answer(true);
        ASSERT_TRUE(cloth->isOpeningCloth);
    }
    // Presses the action button once every frame for the given time.
    void Hammer(double seconds) {
        // Sixty frames make a second here and the cast drops any fraction: 0.45 s gives 27
        // presses, 1.5 s gives 90.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Press();
            Frames(1);
        }
    }
    std::string RoomCloth() {
        return Find("Room/Cloth")->GetComponent<engine::SpriteRenderer>()->sprite.name();
    }
    Ep1_ClothEvent* cloth = nullptr;
};

TEST_F(ClothRoom, YesStartsTheGameAndRapidPressingCountsOneTapPerHalfSecond) {
    StartGame();
    EXPECT_EQ(Shown(), "t0s4") << "the advance after yes prints sentence 4";
    EXPECT_TRUE(cloth->isTxtStop);
    EXPECT_EQ(CursorLook(), "ui/title") << "the tapping cursor";
    // All 27 presses fall inside the first half second, so the first one counts and the other 26
    // meet the cooldown.
    Hammer(0.45);
    EXPECT_EQ(cloth->nowClickCount, 1);
    EXPECT_EQ(Shown(), "t0s4\n1 / 5") << "each tug shows how far the sheet has come";
    Hammer(1.5);  // taps at 0, 0.5, 1.0, 1.5 s
    EXPECT_EQ(cloth->nowClickCount, 4);
    EXPECT_EQ(Shown(), "t0s4\n4 / 5");
    EXPECT_FALSE(cloth->isClothOpen);
    // The game has now run 1.95 s with four taps counted. The next is due at 2.0 s, inside these
    // 0.6 s, and it is the fifth, which reaches MaxClickCount and opens the cloth.
    Hammer(0.6);
    EXPECT_EQ(cloth->nowClickCount, 5);
    EXPECT_TRUE(cloth->isClothOpen);
    EXPECT_FALSE(cloth->isTxtStop);
    EXPECT_EQ(Stored("Cloth"), 1);
    EXPECT_TRUE(Knows(DiaryType::Ep1_OpenCloth));
    EXPECT_EQ(RoomCloth(), "ui/title");
    EXPECT_EQ(CursorLook(), "ui/logo");
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cloth->NowTextNum, 1);
}

TEST_F(ClothRoom, HoldingTheActionButtonTapsForThePlayer) {
    struct Case {
        const char* how;
        bool holdTaps;
        int taps;
    };
    for (Case c : {Case{"pointer", true, 5}, Case{"key", true, 5}, Case{"pointer", false, 0}}) {
        SCOPED_TRACE(std::string(c.how) + (c.holdTaps ? "" : ", holding switched off"));
        cloth->holdTaps = c.holdTaps;
        cloth->nowClickCount = 0;
        StartGame();
        if (std::string(c.how) == "pointer")
            ActionButton()->OnPointerDown(engine::PointerEvent{});
        else
            env.engine->input().KeyDown(engine::Key::Space);
        // With a tap at 0, 0.5, 1.0, 1.5 and 2.0 s, 2.2 s of holding is just long enough for the
        // five taps the cloth needs.
        Run(2.2);
        EXPECT_EQ(cloth->nowClickCount, c.taps);
        EXPECT_EQ(cloth->isClothOpen, c.taps >= 5);
        ActionButton()->OnPointerUp(engine::PointerEvent{});
        env.engine->input().KeyUp(engine::Key::Space);
        Frames(2);
        if (cloth->isClothOpen) break;
        Quit();
        WalkAway();
    }
}

TEST_F(ClothRoom, LeavingMidGameKeepsTheTapsAndStopsTheGame) {
    StartGame();
    // The 0.55 s after each press outlasts the half-second cooldown, so all three presses count.
    for (int i = 0; i < 3; ++i) {
        Press();
        Run(0.55);
    }
    EXPECT_EQ(cloth->nowClickCount, 3);
    // The child leaves with the panel still open and no Quit(): walking off has to end the game
    // and close the panel by itself.
    WalkAway();
    EXPECT_FALSE(cloth->isOpeningCloth);
    EXPECT_FALSE(PanelOpen());
    Press();
    EXPECT_EQ(cloth->nowClickCount, 3) << "a press with no game running does nothing";

    // The question is asked again from the start of text 0, but the count goes on from 3, so two
    // taps make 3 + 2 = 5.
    StartGame();
    for (int i = 0; i < 2; ++i) {
        Press();
        Run(0.55);
    }
    EXPECT_TRUE(cloth->isClothOpen) << "two more taps finish it";
}

TEST_F(ClothRoom, NoEndsTheTextAndTheQuestionComesBack) {
    Open("Cloth");
    Show(0);
    Next();
    Next();
    Next();
    // A no leaves text 0 current and the panel open, which is why Read() below can start the same
    // text again without another Open().
    Answer(false);
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(cloth->isOpeningCloth);
    EXPECT_EQ(cloth->NowTextNum, 0);
    Read();
    Next();
    Next();
    Next();
    EXPECT_TRUE(Asking());
}

TEST_F(ClothRoom, TheScissorsTextGivesTheScissorsOnce) {
    // A stored 1 is the cloth already opened, so the test starts at the open sheet without playing
    // the game.
    Store("Cloth", 1);
    Restore();
    Open("Cloth");
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(SpotsOn(), (std::vector<int>{1, 2}));
    EXPECT_EQ(box->nowEvent.Get(), SpotView(1)) << "the doll is the current spot";
    // Read() names no spot and takes the current one, the doll, whose text is number 1.
    Read();
    EXPECT_EQ(Shown(), "t1s0");
    EXPECT_EQ(Picture(), 2) << "the doll";
    EXPECT_TRUE(Knows(DiaryType::Ep1_ClothDoll));
    Next();
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(Picture(), 1);

    Touch(2);
    EXPECT_FALSE(Has(ItemType::SCISSORS)) << "not before the first advance";
    Next();
    EXPECT_TRUE(Has(ItemType::SCISSORS));
    EXPECT_TRUE(Knows(DiaryType::Ep1_Scissor));
    EXPECT_FALSE(SpotOn(2));
    EXPECT_EQ(Stored("Cloth"), 2);
    // The first pair is used up before the text is read again, so the last check can tell a second
    // gift from the first.
    steps::UseItem(ItemType::SCISSORS);
    Next();
    Next();
    Show(2);
    Next();
    EXPECT_FALSE(Has(ItemType::SCISSORS)) << "only once";
}

// Picture 1 is the open sheet with the scissors in its folds, picture 4 the
// same without them.
TEST_F(ClothRoom, TheOpenSheetIsDrawnWithoutTheScissorsOnceTheyAreTaken) {
    Store("Cloth", 1);
    Restore();
    Open("Cloth");
    EXPECT_EQ(Picture(), 1);
    Touch(2);
    Next();
    ASSERT_TRUE(Has(ItemType::SCISSORS));
    EXPECT_EQ(Picture(), 4) << "taken as the sentence says so";
    while (BoxShows()) Next();
    EXPECT_EQ(Picture(), 4);
    Touch(1);
    EXPECT_EQ(Picture(), 2) << "the doll's own picture";
    while (BoxShows()) Next();
    EXPECT_EQ(Picture(), 4) << "back on the sheet after the doll's text";
    Quit();
    WalkAway();
    Open("Cloth");
    EXPECT_EQ(Picture(), 4) << "opened again";
    Quit();
    WalkAway();
    // The same cloth object lives on through Restore(). Clearing its flag by hand makes picture 4
    // depend on the stored 2 and not on what this test did earlier.
    cloth->isGetScissors = false;
    Store("Cloth", 2);
    Restore();
    Open("Cloth");
    EXPECT_EQ(Picture(), 4) << "after a restart";
}

TEST_F(ClothRoom, RestoresOpenTheCloth) {
    struct Case {
        int stored;
        std::vector<int> spots;
    };
    // Both stored values mean an open cloth. They differ in the scissors' spot, which is on after
    // 1 and gone after 2.
    for (const Case& c : {Case{1, {1, 2}}, Case{2, {1}}}) {
        SCOPED_TRACE(c.stored);
        Store("Cloth", c.stored);
        Restore();
        EXPECT_TRUE(cloth->isClothOpen);
        EXPECT_EQ(RoomCloth(), "ui/title");
        Open("Cloth");
        EXPECT_EQ(SpotsOn(), c.spots);
        EXPECT_FALSE(Knows(DiaryType::Ep1_Cloth)) << "recorded for the closed cloth only";
        Quit();
        WalkAway();
    }
}

}  // namespace
