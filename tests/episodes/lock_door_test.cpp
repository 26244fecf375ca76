// The lock, the password pad and the door it opens.
#include "Ep1Room.h"
#include "episodes/Ep1_DoorEvent.h"
#include "episodes/Ep1_LockEvent.h"
#include "ui/UIShaker.h"

namespace {

using ep1::json;

// Fixture for a lock that refers to its door. The lock's code is a number here, 472, where the
// guest table's is a string. The door carries a scene change to number 77, which does not exist in
// the test, so the request can be seen in the log without a scene being loaded.
class LockRoom : public ep1::Ep1Room {
protected:
    // The lock's text 0 has two sentences and leads to the pad; text 1, the unlocked one, has
    // five, enough to have sentences before and after the one that brings the door.
    void SetUp() override {
        Load({{"Lock",
               "Ep1_LockEvent",
               {{"MyImage", ep1::Pictures(2)},
                {"MyTexts", ep1::Texts({2, 5})},
                {"eventPos", {ep1::Spot(0, false)}},
                {"door", "Events/Door#Ep1_DoorEvent"},
                {"checkValue", 472}}},
              {"Door",
               "Ep1_DoorEvent",
               {{"MyImage", ep1::Pictures(1)},
                {"MyTexts", ep1::Texts({3})},
                {"eventPos", {ep1::Spot(0, false)}}},
               json::array({{{"type", "TestMoveScene"}, {"fields", {{"ChangeNum", 77}}}}})}});
        lock = Get<Ep1_LockEvent>("Lock");
        door = Get<Ep1_DoorEvent>("Door");
    }
    // Whether the door is there is the active state of its whole object.
    bool DoorPresent() { return door->gameObject()->activeSelf(); }
    // Reads the locked text to its end: the pad opens.
    void ToPad() {
        Open("Lock");
        Show(0);
        // Two advances for two sentences: the first prints the last one, the second ends the text
        // and brings up the pad.
        Next();
        Next();
        ASSERT_TRUE(PadShows());
    }
    Ep1_LockEvent* lock = nullptr;
    Ep1_DoorEvent* door = nullptr;
};

TEST_F(LockRoom, TheDoorIsAbsentUntilTheLockOpensIt) {
    // Nothing has been done yet; this is the state that loading the room with nothing stored
    // leaves.
    EXPECT_FALSE(DoorPresent()) << "stored 0";
    EXPECT_EQ(lock->passwordUI.Get(), pad->gameObject()) << "the restore takes the room's pad";
}

TEST_F(LockRoom, TheNumberOnThePad) {
    // An empty entry and one with a letter do nothing visible, while a full wrong number shakes
    // the pad. "047" shows that the digits must match in their places, and "4720" is cut to 472
    // and opens. That case stands last because an opened lock no longer leads to the pad.
    struct Case {
        const char* typed;
        bool opens, wrongShake;
    };
    // The pad takes as many digits as the lock's number has: a fourth is cut off.
    for (Case c : {Case{"", false, false}, Case{"47a", false, false}, Case{"471", false, true},
                   Case{"047", false, true}, Case{"4720", true, false}}) {
        SCOPED_TRACE(c.typed);
        ToPad();
        EXPECT_EQ(pad->Field()->characterLimit, 3);
        auto* shaker = pad->GetComponent<UIShaker>();
        Type(c.typed);
        EXPECT_EQ(lock->openLock, c.opens);
        EXPECT_EQ(PadShows(), !c.opens);
        EXPECT_EQ(shaker->IsRoutineRunning("Shake"), c.wrongShake);
        if (!c.opens) {
            // Lets time pass after the shake, so that the next case sees its own shake or none.
            Run(0.5);
            Quit();
            WalkAway();
            // Hidden by hand, so that the check at the end of ToPad can pass in the next case only
            // if the pad has come up again.
            pad->gameObject()->SetActive(false);
            continue;
        }
        // The lock moves to its second text and second picture at once, but the door waits until
        // that text is read.
        EXPECT_EQ(lock->NowTextNum, 1);
        EXPECT_EQ(Picture(), 1);
        EXPECT_EQ(Stored("Lock"), 1);
        EXPECT_EQ(pad->Field()->text, "") << "the pad is reset";
        EXPECT_FALSE(DoorPresent()) << "not at the moment of unlocking";
    }
}

TEST_F(LockRoom, SentenceThreeOfTheOpenLockBringsTheDoorOnce) {
    ToPad();
    Type("472");
    Read();
    EXPECT_EQ(Shown(), "t1s0");
    // From sentence 0 these two advances reach sentence 2, one short of the door.
    Next();
    Next();
    EXPECT_FALSE(DoorPresent());
    Next();
    EXPECT_EQ(Shown(), "t1s3");
    EXPECT_TRUE(DoorPresent());
    EXPECT_EQ(Stored("Door"), 1);
    EXPECT_TRUE(Knows(DiaryType::Ep1_Lock));
    // One advance prints sentence 4, the last, and the next closes the box.
    Next();
    Next();
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(lock->NowTextNum, 1) << "the lock's end of text does nothing";
}

TEST_F(LockRoom, AnUnlockedLockOpensTheDoorAtTheNextLoad) {
    // The stored value is set before the restore and no pad is used, so both the lock and the door
    // must get their state from the store.
    Store("Lock", 1);
    Restore();
    EXPECT_TRUE(lock->openLock);
    EXPECT_TRUE(DoorPresent()) << "the door comes after the lock and reads the 1 the lock stored";
    EXPECT_EQ(Stored("Door"), 1);
    Open("Lock");
    EXPECT_EQ(Picture(), 1);
    EXPECT_EQ(lock->NowTextNum, 1);
}

TEST_F(LockRoom, WalkingIntoTheDoorOpensItAndPrintsAtOnce) {
    // Brings the door in without the lock, since an absent door could not be walked into.
    door->OpenDoor();
    WalkTo("Door");
    EXPECT_TRUE(PanelOpen()) << "no button pressed";
    EXPECT_TRUE(Knows(DiaryType::Ep1_Door));
    // The text starts by itself on entering; Settle gives it time to be printed before it is read.
    Settle();
    EXPECT_EQ(Shown(), "t0s0");
    Next();
    ASSERT_TRUE(Asking());
    // A refusal ends the text but keeps both the panel and text 0, so the same question can be
    // asked again below.
    Answer(false);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(BoxShows());
    EXPECT_EQ(door->NowTextNum, 0);

    Read();
    Next();
    ASSERT_TRUE(Asking());
    Answer(true);
    Frames(2);
    EXPECT_FALSE(PanelOpen()) << "the panel closes";
    // With no scene 77 to go to, the logged complaint is the proof that the yes was passed on.
    EXPECT_TRUE(env.LogMentions("no scene number 77")) << "the door asked for its scene";
}

TEST_F(LockRoom, SomethingElseTouchingTheDoorOpensNothing) {
    door->OpenDoor();
    // The lock is made the current event first. A door that reacted to any collider would open the
    // panel for the lock.
    WalkTo("Lock");
    ASSERT_EQ(mgr->NowEvent(), lock);
    auto* stray = env.engine->CreateObject("Stray", nullptr);
    auto* collider = stray->AddComponent<engine::BoxCollider2D>();
    // Called directly with a collider that does not belong to the player, as the engine would do
    // for a passing object.
    door->OnTriggerEnter2D(collider);
    Frames(1);
    EXPECT_FALSE(PanelOpen()) << "the lock's panel stays shut";
    EXPECT_EQ(mgr->NowEvent(), lock);
}

}  // namespace
