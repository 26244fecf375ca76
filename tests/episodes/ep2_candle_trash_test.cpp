// The candle, lit with the match or read without it, and the frog trash can
// that opens when both its ears have been examined.
#include "episodes/Ep2_CandleEvent.h"
#include "episodes/Ep2_TrashEvent.h"
#include "episodes/ep2_room_fixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace ep2;

// Builds the candle with its unlit text first and its lit text second. The child Lit starts with
// its renderer disabled, so the room's candle is dark until the event turns it on.
json Candle() {
    return Object(
        "Candle", "Ep2_CandleEvent",
        {{"brightCandleImg", "Events/Candle/Lit#SpriteRenderer"},
         {"MyImage", Pictures(2)},
         {"MyTexts", Texts({{"u0", "u1", "u2", "u3"}, {"lit0", "lit1", "lit2", "lit3"}})},
         {"eventPos", Spots(1, false)}},
        json::array({{{"name", "Lit"}, {"components", {{{"type", "SpriteRenderer"}, {"enabled", false}}}}}}));
}

struct CandleRoom : Ep2Room {
    Ep2_CandleEvent* candle() { return Get<Ep2_CandleEvent>("Candle"); }
    bool RoomCandleLit() {
        // The light is told by the renderer's enabled flag. The object Lit itself is active from
        // the start and would say nothing.
        return Obj("Events/Candle/Lit")->GetComponent<engine::SpriteRenderer>()->enabled();
    }
    // Takes two presses: the first opens the panel, the second prints the candle's current text,
    // so a test can check Shown() right after it.
    void Open() {
        WalkTo("Candle");
        Press();
        ASSERT_TRUE(PanelOpen());
        Press();  // spot 0 prints the current text
    }
};

TEST(Candle, WithoutTheMatchItsTextReadsPastTheQuestion) {
    CandleRoom t;
    t.Load({Candle()});
    t.Open();
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Candle));
    std::vector<std::string> read{t.Shown()};
    while (t.Showing()) {
        t.Next();
        // The last advance closes the box, so the text is recorded only while the box still shows.
        // Without this check the list would get an entry after "u3".
        if (t.Showing()) read.push_back(t.Shown());
        // Without the match no question may come. Stopping here also keeps the loop from advancing
        // against a question that nobody answers.
        ASSERT_FALSE(t.Asking());
    }
    EXPECT_EQ(read, (std::vector<std::string>{"u0", "u1", "u2", "u3"}));
    EXPECT_FALSE(t.candle()->_useMatch);
    EXPECT_EQ(t.candle()->NowTextNum, Ep2_CandleEvent::kUnlitText);
    EXPECT_EQ(t.Stored(0), 0);
}

TEST(Candle, TheMatchLightsItOnAYes) {
    CandleRoom t;
    t.Load({Candle()});
    // The match has to be in hand before the reading: having it is what makes the text stop at its
    // question, where the reading without it goes on to "u2".
    t.Give(ItemType::MATCH);
    t.Open();
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking()) << "sentence 2 asks when the match is there";
    EXPECT_EQ(t.Shown(), "u1");
    t.Answer(true);
    EXPECT_TRUE(t.candle()->_useMatch);
    EXPECT_FALSE(t.Has(ItemType::MATCH));
    EXPECT_TRUE(t.RoomCandleLit());
    EXPECT_EQ(t.Picture(), 1);
    // The state is stored at the yes itself, before the rest of the text is read.
    EXPECT_EQ(t.Stored(0), Ep2_CandleEvent::kLit);
    EXPECT_EQ(t.Shown(), "lit3") << "the advance after the yes asks for sentence 3 of the lit text";
    t.ReadToEnd();
    t.Quit();

    // The lit text was entered at its last sentence after the yes. A new visit reads it from its
    // beginning, "lit0".
    t.Open();
    EXPECT_EQ(t.Picture(), 1);
    EXPECT_TRUE(t.Known(DiaryType::Ep2_BrightCandle));
    EXPECT_EQ(t.Shown(), "lit0");
}

TEST(Candle, NoKeepsTheMatchAndTheCandleDark) {
    CandleRoom t;
    t.Load({Candle()});
    t.Give(ItemType::MATCH);
    t.Open();
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking());
    t.Answer(false);
    // A no closes the box and leaves the panel up, so the single Press() below starts the text
    // again.
    EXPECT_FALSE(t.Showing());
    EXPECT_TRUE(t.PanelOpen());
    EXPECT_TRUE(t.Has(ItemType::MATCH));
    EXPECT_FALSE(t.candle()->_useMatch);
    EXPECT_FALSE(t.RoomCandleLit());
    t.Press();
    t.Next();
    t.Next();
    EXPECT_TRUE(t.Asking()) << "the next reading asks again";
}

// Four texts stand beside four spots: the can, the left ear, the right ear and the inside. The
// tests reach each text by the number of its spot.
json Trash() {
    return Object(
        "Trash", "Ep2_TrashEvent",
        {{"MyImage", Pictures(3)},
         {"MyTexts", Texts({{"can0", "can1"}, {"left0", "left1"}, {"right0", "right1"}, {"in0", "in1"}})},
         {"eventPos", Spots(4)}});
}

struct TrashRoom : Ep2Room {
    Ep2_TrashEvent* trash() { return Get<Ep2_TrashEvent>("Trash"); }
    void Open() {
        WalkTo("Trash");
        Press();
        ASSERT_TRUE(PanelOpen());
    }
    // Which of spots 0..3 are on.
    std::vector<bool> Spots() { return {SpotOn(0), SpotOn(1), SpotOn(2), SpotOn(3)}; }
};

// The three sets of spots a can goes through: shut, with the can and its ears; open, with the
// inside alone; and none at all while a text runs over the open can.
const std::vector<bool> kShutSpots{true, true, true, false}, kOpenSpots{false, false, false, true},
    kNoSpots{false, false, false, false};

TEST(FrogTrash, LeftThenRightOpensAtTheRightEarAndShowsTheInsideAtItsEnd) {
    TrashRoom t;
    t.Load({Trash()});
    t.Open();
    EXPECT_EQ(t.Picture(), 0);
    EXPECT_EQ(t.Spots(), kShutSpots);
    EXPECT_TRUE(t.Known(DiaryType::Ep2_FrogTrash));
    // The touch prints the ear's first sentence. The ear counts as examined from the advance that
    // follows.
    t.Touch(1);
    t.Next();
    EXPECT_TRUE(t.trash()->LeftEar);
    t.ReadToEnd();
    EXPECT_FALSE(t.trash()->isTrashOpen) << "one ear opens nothing";
    EXPECT_EQ(t.Spots(), kShutSpots);

    t.Touch(2);
    EXPECT_FALSE(t.trash()->isTrashOpen);
    t.Next();
    EXPECT_TRUE(t.trash()->isTrashOpen) << "the first advance of the second ear";
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_EQ(t.Spots(), kNoSpots);
    EXPECT_EQ(t.Stored(0), Ep2_TrashEvent::kOpened);
    EXPECT_EQ(t.Shown(), "right1") << "the text goes on";
    EXPECT_FALSE(t.Known(DiaryType::Ep2_FrogInTrash));
    // The inside becomes the current text, its spot comes on and the diary gets its entry when the
    // ear's text ends, not at the moment the can opens.
    t.ReadToEnd();
    EXPECT_EQ(t.trash()->NowTextNum, Ep2_TrashEvent::kInsideText);
    EXPECT_EQ(t.Spots(), kOpenSpots);
    EXPECT_TRUE(t.Known(DiaryType::Ep2_FrogInTrash));

    t.Touch(3);
    EXPECT_EQ(t.Picture(), 2);
    // Picture 1 belongs to the inside's second sentence. When the text ends the panel goes back to
    // picture 2, the open can.
    t.Next();
    EXPECT_EQ(t.Picture(), 1) << "the inside's second sentence";
    EXPECT_EQ(t.Spots(), kNoSpots);
    t.ReadToEnd();
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_EQ(t.Spots(), kOpenSpots);
}

// The right ear's text ends with the inside next in line; a can still shut
// must not show its inside or count it as found.
TEST(FrogTrash, RightThenLeftOpensAtTheLeftEarAndTheReopenedPanelShowsOnlyTheInside) {
    TrashRoom t;
    t.Load({Trash()});
    t.Open();
    t.Touch(2);
    t.ReadToEnd();
    EXPECT_FALSE(t.trash()->isTrashOpen);
    EXPECT_EQ(t.Picture(), 0);
    EXPECT_EQ(t.Spots(), kShutSpots);
    EXPECT_FALSE(t.Known(DiaryType::Ep2_FrogInTrash));

    // The left ear comes second this time. Its first advance opens the can just as the right ear's
    // did in the other order, so either ear can be the last.
    t.Touch(1);
    t.Next();
    EXPECT_TRUE(t.trash()->isTrashOpen);
    EXPECT_EQ(t.Picture(), 2);
    t.ReadToEnd();
    t.Quit();
    t.Open();
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_EQ(t.Spots(), kOpenSpots);
    t.Read(3);
    t.ReadToEnd();
    EXPECT_TRUE(t.Known(DiaryType::Ep2_FrogInTrash));
}

// The can's own text says its mouth is shut: once it is open, the action
// button reads what lies inside, whichever spot was the current one before.
TEST(FrogTrash, TheOpenCanReadsItsInsideOnThePress) {
    struct Case {
        const char* how;
        bool restored;
    };
    for (Case c : {Case{"opened in play", false}, Case{"opened before a restart", true}}) {
        SCOPED_TRACE(c.how);
        TrashRoom t;
        if (c.restored) {
            // The stored values go by key and the can is the room's one object, so a single
            // kOpened restores it open.
            t.Load({Trash()}, {Ep2_TrashEvent::kOpened});
        } else {
            t.Load({Trash()});
            t.Open();
            // The played case reads the can's own text and then both ears, so spots that belong to
            // the shut can were current before the panel is opened again.
            t.Touch(0);
            t.ReadToEnd();
            t.Touch(1);
            t.ReadToEnd();
            t.Touch(2);
            t.ReadToEnd();
            t.Quit();
            t.WalkAway();
        }
        t.Open();
        EXPECT_EQ(t.Picture(), 2);
        t.Press();
        EXPECT_EQ(t.Shown(), "in0") << "not the shut can's text over the open picture";
        t.ReadToEnd();
        // Reading the inside to its end must not move the can on to another text, so a second
        // press starts at "in0" again.
        t.Press();
        EXPECT_EQ(t.Shown(), "in0") << "and again after reading it";
    }
}

}  // namespace
