// The door back down, and the object at key 5 that answers taps only while
// its text 1 is current (the light, during its sequence).
#include "episodes/Ep2_DoorEvent.h"
#include "episodes/Ep2_LightEvent.h"
#include "episodes/ep2_room_fixture.h"
#include "events/ForLightEvent.h"
#include "flow/TestMoveScene.h"

namespace {

using namespace ep2;

// Build index of the scene the door leads to. The test room itself runs as scene 99, so the two
// cannot be mixed up.
constexpr int kEpisode1Scene = 2;

// The door carries a second component, TestMoveScene, whose ChangeNum names the scene to load
// after a yes.
json Door() {
    return Object(
        "Door", "Ep2_DoorEvent",
        {{"MyImage", Pictures(1)}, {"MyTexts", Texts({{"d0", "d1", "d2"}})}, {"eventPos", Spots(1, false)}},
        json::array(),
        json::array({{{"type", "TestMoveScene"}, {"fields", {{"ChangeNum", kEpisode1Scene}}}}}));
}

TEST(Door, WalkingInOpensItAndPrintsWithoutAPressAndNoLeavesThePanelOpen) {
    Ep2Room t;
    t.Load({Door()});
    // Set by hand, so that the check below sees the door clear it. A child who was standing still
    // would pass that check anyway.
    t.character->isMoving = true;
    t.WalkTo("Door");
    EXPECT_TRUE(t.PanelOpen());
    EXPECT_EQ(t.Shown(), "d0");
    EXPECT_FALSE(t.character->isMoving) << "the door stops the child";
    t.Next();
    ASSERT_TRUE(t.Asking());
    t.Answer(false);
    EXPECT_FALSE(t.Showing());
    EXPECT_TRUE(t.PanelOpen());
    EXPECT_EQ(t.env.engine->activeScene().buildIndex, 99) << "still upstairs";
    EXPECT_EQ(t.player->mk_placeData, 0);

    // The door acts on the child's arrival, so the child has to leave and walk in again to get the
    // text once more.
    t.Quit();
    t.WalkAway();
    t.WalkTo("Door");
    EXPECT_EQ(t.Shown(), "d0") << "the door's text never moves on";
    t.Next();
    EXPECT_TRUE(t.Asking()) << "it asks again";
}

TEST(Door, YesLeadsDownAndMarksTheChildAsComingBack) {
    Ep2Room t;
    t.Load({Door()});
    t.WalkTo("Door");
    t.Next();
    ASSERT_TRUE(t.Asking());
    // The button is pressed directly and the frames are counted out here, because the checks have
    // to fall between the answer and the change of scene.
    t.Obj("EventUI/Panel/Question/Yes")->GetComponent<engine::Button>()->Press();
    // Frame by frame until the answer arrives: the scene changes on the frame after.
    for (int i = 0; i < 90 && t.PanelOpen(); ++i) t.Frames(1);
    ASSERT_FALSE(t.PanelOpen()) << "yes closes the panel";
    // Both marks are read before the next frame, which changes the scene. They have to be set by
    // the time it does.
    EXPECT_EQ(t.player->mk_placeData, 1);
    EXPECT_TRUE(t.character->isFromEp2);
    t.Frames(1);
    EXPECT_EQ(t.env.engine->activeScene().buildIndex, kEpisode1Scene);
}

// Keys 0 to 4 are plain objects; the light is at key 5.
std::vector<json> KeyFiveRoom() {
    // Keys follow the order of the list. The five plain objects take 0 to 4, which puts the light
    // at 5.
    std::vector<json> room;
    for (int k = 0; k < 5; ++k)
        room.push_back(Object("Thing" + std::to_string(k), "Ep2_TeaEvent",
                              {{"MyImage", Pictures(1)}, {"MyTexts", Texts({{"t0"}, {"t1"}})}}));
    room.push_back(Object("Light", "Ep2_LightEvent",
                          {{"MyImage", Pictures(2)},
                           {"MyTexts", Texts({{"l0", "l1", "l2", "l3"}, {"q0", "q1", "q2"}})},
                           {"eventPos", Spots(1, false)}}));
    return room;
}

TEST(KeyFive, TheLightsSequenceIgnoresTheActionButtonButAnswersATap) {
    Ep2Room t;
    // The sixth stored value belongs to key 5. With kRubberBand the light has what it needs to
    // start its sequence after the yes.
    t.Load(KeyFiveRoom(), {0, 0, 0, 0, 0, Ep2_LightEvent::kRubberBand});
    auto* light = t.Get<Ep2_LightEvent>("Light");
    ASSERT_EQ(light->MyKey, 5);
    t.WalkTo("Light");
    t.Press();
    t.Press();
    t.Next();
    t.Next();
    ASSERT_TRUE(t.Asking()) << "text 0 answers the action button";
    t.Answer(true);
    t.Next();
    ASSERT_TRUE(light->nowAct);
    EXPECT_EQ(t.Shown(), "q0");

    t.Press();
    t.Press();
    t.Frames(2);
    EXPECT_EQ(t.Sentence(), 0) << "the action button does nothing on text 1";
    EXPECT_EQ(t.Shown(), "q0");

    // A second is enough for the sentence to print in full, so the tap moves to the next one and
    // does not merely complete the current one.
    t.Run(1);
    t.Tap();
    EXPECT_EQ(t.Shown(), "q1") << "a tap reads on";
    t.Run(1);
    t.Obj("LightButton")->GetComponent<ForLightEvent>()->GoNext();
    EXPECT_EQ(t.Shown(), "q2") << "so does the overlay's button";
    t.Run(1);
    t.Tap();
    EXPECT_FALSE(light->nowAct);
    EXPECT_EQ(light->NowTextNum, 0);
    t.Press();
    EXPECT_EQ(t.Shown(), "l0") << "back on text 0 the action button works again";
}

TEST(KeyFive, OnlyKeyFiveAndOnlyTextOneIgnoreTheButton) {
    Ep2Room t;
    t.Load(KeyFiveRoom());
    auto* thing = t.Get<NearEvent>("Thing4");
    // Key 4 gets the same text number that makes the light deaf to the button, so the key is the
    // one condition not met.
    thing->NowTextNum = 1;
    t.WalkTo("Thing4");
    t.Press();
    EXPECT_TRUE(t.PanelOpen()) << "key 4 on its text 1 opens as usual";
}

}  // namespace
