// The mark above the chosen object: it shows over the object the child stands
// at, above the top of its picture, and goes when the child walks away.
#include "event_room_fixture.h"
#include "events/SelectionMark.h"
#include "platform/render/SpriteRenderer.h"

namespace event_room {
namespace {

TEST_F(EventRoom, TheMarkShowsAboveTheChosenObjectOnly) {
    Load();
    auto* picture = Obj("Events/A")->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::LoadSprite("ui/logo");
    ASSERT_TRUE(picture->sprite);
    auto* markObject = env.engine->FindObjectOfType<SelectionMark>(true);
    ASSERT_NE(markObject, nullptr) << "the room should have been given a mark";
    auto* mark = markObject->GetComponent<engine::SpriteRenderer>();

    WalkTo(kAwayX);
    EXPECT_FALSE(mark->enabled());
    WalkTo(kAtA);
    EXPECT_TRUE(mark->enabled());
    const float top = picture->sprite.worldSize().y * (1 - picture->sprite.data()->pivot.y);
    EXPECT_GE(markObject->transform().position().y, top) << "the mark sits above the picture";
    EXPECT_NEAR(markObject->transform().position().x, 0, 1.0 / 16);
    WalkTo(kAwayX);
    EXPECT_FALSE(mark->enabled());
}

// The mark follows the selection through overlapping triggers: it stands
// over the object the press opens, never over one selected before.
TEST_F(EventRoom, TheMarkStandsOverTheObjectThePressOpens) {
    Load();
    for (const char* name : {"Events/A", "Events/B"})
        Obj(name)->AddComponent<engine::SpriteRenderer>()->sprite = engine::LoadSprite("ui/logo");
    auto* markObject = env.engine->FindObjectOfType<SelectionMark>(true);
    WalkTo(kAtA);
    WalkTo(kAtAandB);
    Frames(1);
    EXPECT_NEAR(markObject->transform().position().x, 1, 1.0 / 16)
        << "the mark stayed on A while B is selected";
    WalkTo(kAtA);
    Frames(1);
    EXPECT_NEAR(markObject->transform().position().x, 0, 1.0 / 16);
    EXPECT_EQ(SelectionMark::Selected(), a);
}

// The room shows dimmed round an open panel; the mark must not bob there.
TEST_F(EventRoom, TheMarkHidesWhileThePanelIsOpen) {
    Load();
    auto* picture = Obj("Events/A")->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::LoadSprite("ui/logo");
    auto* mark = env.engine->FindObjectOfType<SelectionMark>(true)->GetComponent<engine::SpriteRenderer>();
    WalkTo(kAtA);
    ASSERT_TRUE(mark->enabled());
    Press();
    Frames(1);
    ASSERT_TRUE(PanelOpen());
    EXPECT_FALSE(mark->enabled()) << "the mark shows over the open panel";
    Press();  // the text prints
    Frames(30);
    EXPECT_FALSE(mark->enabled());
    Quit();
    Frames(1);
    ASSERT_FALSE(PanelOpen());
    EXPECT_TRUE(mark->enabled()) << "the mark comes back once the panel closes";
}

}  // namespace
}  // namespace event_room
