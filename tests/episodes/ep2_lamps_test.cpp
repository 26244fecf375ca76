// The side chain of the lamps: the lamp order opens the doll house's piano,
// inside it lies the closet key, and the closet shows its drawing.
#include "episodes/Ep2_ClosetEvent.h"
#include "episodes/Ep2_DollhouseEvent.h"
#include "episodes/Ep2_LtLightEvent.h"
#include "episodes/Ep2_RtLightEvent.h"
#include "episodes/ep2_room_fixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace ep2;

// Keys: 0 left lamp, 1 right lamp, 2 doll house, 3 closet.
constexpr int kHouse = 2, kCloset = 3;

// Where the open closet's picture has its inside and its drawing.
json OpenClosetSpots() {
    // The x values -26 and 53 lie far from the 100 and 130 that Spots(2) gives the shut closet, so
    // a spot's anchored position tells which of the two layouts is in force.
    return json::array({{{"pos", {-26, 13}}, {"_key", 0}, {"colliderScale", {20, 20}}, {"changeNum", true}},
                        {{"pos", {53, 13}}, {"_key", 1}, {"colliderScale", {20, 20}}, {"changeNum", true}}});
}

// Both lamps share this wiring and differ in name and script type. The house is found by its path,
// so it must keep the name House. The glow starts inactive and the two sprites differ, which lets
// a test see a switch in both directions.
json Lamp(const std::string& name, const std::string& type) {
    const std::string at = "Events/" + name;
    return Object(
        name, type,
        {{"nonText", true},
         {"RelateEvent", "Events/House#Ep2_DollhouseEvent"},
         {"MyRender", at + "/Lamp#SpriteRenderer"},
         {"LightRender", at + "/Glow#SpriteRenderer"},
         {"BrightLight", "ui/title"},
         {"DarkLight", "ui/logo"}},
        json::array({{{"name", "Lamp"}, {"components", {{{"type", "SpriteRenderer"}}}}},
                     {{"name", "Glow"}, {"active", false}, {"components", {{{"type", "SpriteRenderer"}}}}}}));
}

// The list order is the key order and must agree with kHouse and kCloset, since Stored looks
// progress up by that index. In the answer order true stands for the left lamp, so the default is
// left, right, left.
std::vector<json> Room(json order = {true, false, true}) {
    return {
        Lamp("Left", "Ep2_LtLightEvent"),
        Lamp("Right", "Ep2_RtLightEvent"),
        Object("House", "Ep2_DollhouseEvent",
               {{"answerKey", order},
                {"MyImage", Pictures(4)},
                {"MyTexts", Texts({{"h0", "h1"}, {"i0", "i1"}})},
                {"eventPos", Spots(2)}}),
        Object("Closet", "Ep2_ClosetEvent",
               {{"openImg", "Events/Closet/Open#SpriteRenderer"},
                {"MyImage", Pictures(3)},
                {"MyTexts", Texts({{"k0"}, {"door0", "door1", "door2", "door3"}})},
                {"eventPos", Spots(2)},
                {"openPos", OpenClosetSpots()}},
               json::array(
                   {{{"name", "Open"}, {"components", {{{"type", "SpriteRenderer"}, {"enabled", false}}}}}})),
    };
}

struct Lamps : Ep2Room {
    Ep2_LtLightEvent* left() { return Get<Ep2_LtLightEvent>("Left"); }
    // Compiles because the right lamp's script derives from the left one's, so tests can read
    // isBright on both through one type.
    Ep2_LtLightEvent* right() { return Get<Ep2_RtLightEvent>("Right"); }
    Ep2_DollhouseEvent* house() { return Get<Ep2_DollhouseEvent>("House"); }
    Ep2_ClosetEvent* closet() { return Get<Ep2_ClosetEvent>("Closet"); }

    // Makes no check for a panel, unlike Open, because a lamp press is expected to open none.
    void Switch(bool isLeft) {
        WalkTo(isLeft ? "Left" : "Right");
        Press();
    }
    // A failed ASSERT_TRUE leaves just this helper and the calling test runs on, so the first
    // failure in the log is the one to read.
    void Open(const std::string& name) {
        WalkTo(name);
        Press();
        ASSERT_TRUE(PanelOpen());
    }
    // The room's own sound is the piano's chime, still playing.
    bool ChimePlaying() {
        // Answers for this moment, so ask right after a press: once the clip has run out the
        // result is false even though the piano did open. The clip name keeps another sound on the
        // same source from counting.
        auto* audio = mgr->GetComponent<engine::AudioSource>();
        return audio && audio->isPlaying() && audio->clip().name() == "item";
    }
};

TEST(Lamps, TheOrderOpensThePianoAtItsLastPressAndAWrongLampStartsOver) {
    struct Case {
        const char* name;
        std::vector<bool> presses;  // true: the left lamp
        int opensAt;                // index of the press that opens the piano, -1 none
    };
    const bool L = true, R = false;
    // With the order L, R, L, the presses L, L, L, R, L go: 0 stored, 1 wrong and cleared, 2 and 3
    // stored, 4 completes the order. In L, R, R, R, L, R, L the R at 2 clears the run, the R at 3
    // is no valid start, and 4 to 6 open the piano.
    for (const Case& c : {Case{"in order", {L, R, L}, 2},
                          Case{"a wrong second lamp clears, the next left starts again", {L, L, L, R, L}, 4},
                          Case{"a wrong first lamp is not stored", {R, L, R, L}, 3},
                          Case{"a wrong lamp does not start a new run", {L, R, R, R, L, R, L}, 6},
                          Case{"half the order", {L, R}, -1}}) {
        SCOPED_TRACE(c.name);
        // A new room per case, since an open piano or a half-entered order would carry over into
        // the next one.
        Lamps t;
        t.Load(Room());
        // -1 survives when nothing opens, which is the value the half order expects.
        int opened = -1, chimed = -1;
        for (size_t i = 0; i < c.presses.size(); ++i) {
            t.Switch(c.presses[i]);
            if (opened < 0 && t.house()->isPianoOpened) opened = static_cast<int>(i);
            // The chime may still sound at later presses, so the first index at which it is heard
            // is the one kept.
            if (chimed < 0 && t.ChimePlaying()) chimed = static_cast<int>(i);
        }
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(chimed, c.opensAt) << "the room chimes when, and only when, the piano opens";
        EXPECT_EQ(t.Stored(kHouse), c.opensAt >= 0 ? Ep2_DollhouseEvent::kPianoOpen : 0);
        EXPECT_FALSE(t.PanelOpen()) << "lamps open no panel";
    }
}

TEST(Lamps, EverySwitchTurnsTheLampAndItsGlowOnOrOff) {
    Lamps t;
    t.Load(Room());
    auto* glow = t.Obj("Events/Left/Glow");
    auto* lamp = t.Obj("Events/Left/Lamp")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(t.left()->isBright);
    t.Switch(true);
    EXPECT_TRUE(t.left()->isBright);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(lamp->sprite, t.left()->BrightLight);
    // The second press has to undo all three signs together: the flag, the glow object and the
    // lamp's sprite.
    t.Switch(true);
    EXPECT_FALSE(t.left()->isBright);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(lamp->sprite, t.left()->DarkLight);
    EXPECT_FALSE(t.right()->isBright) << "the other lamp stays as it was";
}

TEST(Lamps, AfterThePianoOpensTheLampsOnlySwitch) {
    Lamps t;
    // One press of the right lamp is the whole order here, so that lamp is on when the piano
    // opens.
    t.Load(Room({false}));
    t.Switch(false);
    ASSERT_TRUE(t.house()->isPianoOpened) << "an order of one lamp opens at once";
    // Taken after the opening and compared at the end, to show that later presses neither add to
    // the entered order nor clear it.
    const auto presses = t.house()->enterKey;
    // 120 frames of 1/60 second are 2 seconds; without them the opening chime could still sound
    // and pass for a new one.
    t.Frames(120);                 // the chime has ended
    for (int i = 0; i < 2; ++i) {  // off and on again
        t.Press();
        EXPECT_FALSE(t.ChimePlaying()) << "an open piano does not chime again";
    }
    t.Switch(true);
    // The right lamp was on at the opening, went off and on in the loop, and goes off here.
    t.Switch(false);
    EXPECT_TRUE(t.left()->isBright);
    EXPECT_FALSE(t.right()->isBright);
    EXPECT_EQ(t.house()->enterKey, presses);
    EXPECT_EQ(t.Stored(kHouse), Ep2_DollhouseEvent::kPianoOpen);
}

TEST(Lamps, DollHouseShowsThePianoOnceOpenAndGivesTheKeyInside) {
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closing the panel on the inside" : "reading the inside to its end");
        Lamps t;
        t.Load(Room());
        t.Open("House");
        EXPECT_EQ(t.Picture(), 0);
        EXPECT_FALSE(t.SpotOn(1)) << "no piano to look into";
        t.Read(0);
        EXPECT_TRUE(t.Known(DiaryType::Ep2_DollHouse));
        t.ReadToEnd();
        t.Quit();

        for (bool isLeft : {true, false, true}) t.Switch(isLeft);
        t.Open("House");
        EXPECT_EQ(t.Picture(), 1);
        EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1));
        t.Touch(1);
        EXPECT_EQ(t.Picture(), 2);
        EXPECT_FALSE(t.SpotOn(0) || t.SpotOn(1));
        EXPECT_TRUE(t.Known(DiaryType::Ep2_DollHouseKey));
        // Touching the inside does not hand over the key yet. It must be there once the panel is
        // closed, whether the text was read out or cut short.
        EXPECT_FALSE(t.Has(ItemType::CLOSETKEY));
        if (closeEarly) {
            t.Quit();
        } else {
            t.ReadToEnd();
            EXPECT_EQ(t.Picture(), 3);
            EXPECT_TRUE(t.SpotOn(0));
            t.Quit();
        }
        EXPECT_TRUE(t.Has(ItemType::CLOSETKEY));
        EXPECT_TRUE(t.house()->earnKey);
        EXPECT_EQ(t.Stored(kHouse), Ep2_DollhouseEvent::kKeyTaken);

        t.Open("House");
        EXPECT_EQ(t.Picture(), 3);
        EXPECT_TRUE(t.SpotOn(0));
        EXPECT_FALSE(t.SpotOn(1));
    }
}

TEST(Lamps, ClosetStaysLockedWithoutTheKey) {
    Lamps t;
    t.Load(Room());
    t.Open("Closet");
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Closet));
    t.Touch(1);
    EXPECT_EQ(t.Shown(), "door0");
    // The door's text has four sentences, so closing after door0 comes from the lock and not from
    // running out of text.
    t.Next();
    EXPECT_FALSE(t.Showing()) << "locked: the text ends after its first sentence";
    EXPECT_FALSE(t.Asking());
    EXPECT_FALSE(t.closet()->_useKey);
    EXPECT_EQ(t.Picture(), 0);
    EXPECT_EQ(t.Stored(kCloset), 0);
    EXPECT_FALSE(t.Known(DiaryType::Ep2_BloodClose)) << "the red dress is behind the locked door";
}

TEST(Lamps, ClosetKeyUnlocksAtTheFirstAdvanceAndLaterReadingsShowTheDrawing) {
    Lamps t;
    t.Load(Room());
    t.Give(ItemType::CLOSETKEY);
    auto* open = t.Obj("Events/Closet/Open")->GetComponent<engine::SpriteRenderer>();
    ASSERT_FALSE(open->enabled());
    t.Open("Closet");
    // Reads the position anew at each call, so the same helper serves before and after the
    // unlocking.
    auto at = [&](int k) { return t.Spot(k)->GetComponent<engine::RectTransform>()->anchoredPosition; };
    EXPECT_EQ(at(1).x, 130) << "shut: the spots where the scene's layout puts them";
    t.Touch(1);
    t.Next();
    EXPECT_EQ(t.Shown(), "door1");
    EXPECT_EQ(t.Picture(), 1);
    EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1));
    EXPECT_EQ(at(0).x, -26) << "open: the closet's spot on its inside";
    EXPECT_EQ(at(1).x, 53) << "open: the door's spot on the drawing pinned inside it";
    EXPECT_TRUE(t.closet()->_useKey);
    EXPECT_FALSE(t.Has(ItemType::CLOSETKEY));
    EXPECT_TRUE(open->enabled());
    EXPECT_TRUE(t.Known(DiaryType::Ep2_Drawing));
    EXPECT_TRUE(t.Known(DiaryType::Ep2_BloodClose)) << "the text shows her red dress";
    EXPECT_EQ(t.Stored(kCloset), Ep2_ClosetEvent::kUnlocked);
    t.Next();
    EXPECT_EQ(t.Shown(), "door2");
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_FALSE(t.SpotOn(0) || t.SpotOn(1)) << "no spot over the drawing";
    t.ReadToEnd();
    EXPECT_EQ(t.Picture(), 1) << "the closet stays open";
    EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1));
    EXPECT_EQ(at(1).x, 53);

    t.Read(1);
    EXPECT_EQ(t.Shown(), "door2") << "a later reading starts over the drawing";
    EXPECT_EQ(t.Picture(), 2);
    EXPECT_FALSE(t.SpotOn(0) || t.SpotOn(1));
    t.Next();
    EXPECT_EQ(t.Shown(), "door3");
    // Leaves in the middle of the text. The character has not moved, so the next press opens the
    // closet again without walking.
    t.Quit();
    t.Press();
    EXPECT_EQ(t.Picture(), 1) << "opened again, the closet is open";
    EXPECT_EQ(at(1).x, 53);
}

}  // namespace
