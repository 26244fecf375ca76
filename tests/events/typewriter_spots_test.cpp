// Touch spots: layout from the object's positions, what a touch prints, the
// re-touch guard, change spots and the guest table's own layout.
#include "platform/Registry.h"
#include "typewriter_fixture.h"

namespace typewriter_test {
namespace {

// The spot takes the position's own key, 4, though the object stands at entry 1 and has only two
// texts: the layout does not check the key against the list. The scale goes to the transform on
// all three axes, while the collider keeps its 3 by 5 unscaled.
TEST_F(Panel, LayoutAppliesEachPositionToItsSpot) {
    obj->NowTextNum = 1;
    obj->MyTexts = {Entry({"a"}), Entry({"b"})};
    EventPosition p;
    p.pos = {12, -7};
    p._key = 4;
    p.scale = 2;
    p.colliderScale = {3, 5};
    obj->eventPos = {p};
    box->SettingTxt();
    auto* s = spots[0];
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_FALSE(spots[1]->gameObject()->activeSelf()) << "spots without a position keep their state";
    EXPECT_EQ(s->ChargeKey, 4);
    EXPECT_EQ(s->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{12, -7}));
    EXPECT_EQ(s->GetComponent<engine::BoxCollider2D>()->size, (engine::Vector2{3, 5}));
    EXPECT_EQ(s->transform().localScale, (engine::Vector3{2, 2, 2}));
    // At scale 2 the 3 by 5 collider gives an emitter shape of 0.6 by 1.0, flat in depth.
    const auto shape = s->MyParticle->shapeScale;
    EXPECT_FLOAT_EQ(shape.x, 0.6f);
    EXPECT_FLOAT_EQ(shape.y, 1.0f);
    EXPECT_FLOAT_EQ(shape.z, 0.0f);
}

// A changeable spot ignores the key in its position and keeps the object's current entry, here 2
// instead of 0. Setting the number to 0 after the layout shows that the spot holds its own copy,
// and that the touch writes 2 back before "two" prints.
TEST_F(Panel, ChangeableSpotTakesTheEntryAtLayoutTime) {
    obj->MyTexts = {Entry({"zero"}), Entry({"one"}), Entry({"two"})};
    box->MyValue = obj->MyTexts;
    EventPosition p;
    p._key = 0;
    p.changeable = true;
    p.changeNum = true;
    obj->eventPos = {p};
    obj->NowTextNum = 2;
    box->SettingTxt();
    obj->NowTextNum = 0;
    Touch(spots[0]);
    EXPECT_EQ(spots[0]->ChargeKey, 2);
    EXPECT_EQ(obj->NowTextNum, 2);
    EXPECT_EQ(label->text, "t");
}

TEST_F(Panel, TouchPrintsOnceUntilAnotherSpotIsTouched) {
    Open({Entry({"zero"}), Entry({"one"}), Entry({"two"})});
    Touch(spots[0], stranger);
    EXPECT_FALSE(box->NowView) << "only the cursor touches spots";

    Touch(spots[0]);
    EXPECT_EQ(obj->startTxt, 1);
    EXPECT_EQ(label->text, "z");
    // The text needs 4 * 0.05 + 0.5 = 0.7 s, so the second touch comes while it is still printing.
    Run(0.5);
    Touch(spots[0]);
    EXPECT_EQ(obj->startTxt, 1) << "touching the current spot again never reprints";
    EXPECT_TRUE(spots[0]->isTouchGuarded());
    // This outlasts the 0.2 s guard that the repeated touch put on spot 0. Otherwise the later
    // return to that spot would be ignored and the third start would not come.
    Run(0.25);
    Touch(spots[1]);
    EXPECT_EQ(obj->NowTextNum, 1);
    EXPECT_EQ(label->text, "o");
    EXPECT_EQ(box->nowEvent.Get(), spots[1]);
    Touch(spots[0]);
    EXPECT_EQ(obj->NowTextNum, 0);
    EXPECT_EQ(label->text, "z");
    EXPECT_EQ(obj->startTxt, 3);
}

// A text read to its end dims the sparkle of the spot that printed it, also
// when the panel is laid out again and after the object has moved; spots not
// read keep their sparkle.
TEST_F(Panel, ExaminedSpotsDim) {
    Open({Entry({"zero"}), Entry({"one"}), Entry({"two"})});
    const float bright = spots[1]->MyParticle->startColor.a;
    Touch(spots[1]);
    UntilDone(engine.time());
    EXPECT_FLOAT_EQ(spots[1]->MyParticle->startColor.a, bright) << "printed, not yet read to its end";
    box->GoToNext();
    EXPECT_LT(spots[1]->MyParticle->startColor.a, bright * 0.5f);
    EXPECT_FLOAT_EQ(spots[0]->MyParticle->startColor.a, bright);
    EXPECT_TRUE(box->Examined(*obj, 1));
    // What was read goes with the object, not with where it stands in the room.
    obj->gameObject()->name = "MovedElsewhere";
    Open({Entry({"zero"}), Entry({"one"}), Entry({"two"})});
    EXPECT_LT(spots[1]->MyParticle->startColor.a, bright * 0.5f);
    EXPECT_FLOAT_EQ(spots[2]->MyParticle->startColor.a, bright);
}

TEST_F(Panel, RetouchGuardLastsTwoTenths) {
    Open({Entry({"zero"})});
    // Spot 0 becomes current without printing, so the first touch counts as a repeat: it prints
    // nothing and only starts the guard.
    box->SetNowEvent(spots[0]);
    Touch(spots[0]);
    EXPECT_TRUE(spots[0]->isTouchGuarded());
    Run(0.1);
    // With no current spot left, only the guard can turn the next touch away.
    box->ResetNowEvent();
    Touch(spots[0]);
    EXPECT_FALSE(box->NowView) << "a guarded spot ignores the cursor entirely";
    // Seven more frames make 13 since the guard began, about 0.217 s. The touch ignored in between
    // must not have renewed it, or it would still hold.
    Run(0.12);
    EXPECT_FALSE(spots[0]->isTouchGuarded());
    Touch(spots[0]);
    EXPECT_TRUE(box->NowView);
}

// The event starter's first press shows the current spot's text: spot 0 after
// the base object opening.
TEST_F(Panel, CurrentSpotZeroPrintsOnTheFirstPress) {
    // The object's number starts at 1 so that the 0 checked below can only come from the spot. A
    // press on a box that shows nothing does nothing, so the first text has to come from
    // ViewChargeText on the current spot.
    Open({Entry({"zero"}), Entry({"one"})});
    obj->NowTextNum = 1;
    box->SetNowEvent(spots[0]);
    box->GoToNext();
    EXPECT_FALSE(box->NowView) << "nothing shows before a spot prints";
    box->nowEvent->ViewChargeText();
    EXPECT_TRUE(chargeText->activeSelf());
    EXPECT_EQ(obj->NowTextNum, 0);
    EXPECT_EQ(label->text, "z");
}

// SetPosition turns an ordinary spot into a change spot with a square collider, 6 giving 6 by 6.
// Its touch goes to the object's OpenEvent, and the box stays closed. The state lasts only until
// the next layout.
TEST_F(Panel, ChangeSpotAsksTheObjectInsteadOfPrinting) {
    Open({Entry({"zero"}), Entry({"one"})});
    spots[1]->SetPosition({40, 8}, 6);
    EXPECT_TRUE(spots[1]->isChangeSpot());
    EXPECT_TRUE(spots[1]->gameObject()->activeSelf());
    EXPECT_EQ(spots[1]->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{40, 8}));
    EXPECT_EQ(spots[1]->GetComponent<engine::BoxCollider2D>()->size, (engine::Vector2{6, 6}));
    Touch(spots[1]);
    EXPECT_EQ(obj->openedKeys, (std::vector<int>{1}));
    EXPECT_FALSE(box->NowView);
    EXPECT_FALSE(chargeText->activeSelf());
    box->SettingTxt();
    EXPECT_FALSE(spots[1]->isChangeSpot()) << "a fresh layout makes it an ordinary spot again";
}

// An object that shows the spots past its first six itself, as the guest table does.
struct SixSpotsObject : RecordingEvent {
    SixSpotsObject() { panelLaysOut = 6; }
};

TEST_F(Panel, GuestTableLaysOutOnlyItsFirstSixSpots) {
    AddSpots(5);  // eight spots
    struct Case {
        const char* name;
        bool guestTable;
        size_t active;
    };
    for (const Case& c : {Case{"ordinary object", false, 8}, Case{"guest table", true, 6}}) {
        SCOPED_TRACE(c.name);
        for (auto* s : spots) s->gameObject()->SetActive(false);
        RecordingEvent* target = obj;
        if (c.guestTable) target = engine.CreateObject("Table")->AddComponent<SixSpotsObject>();
        target->eventPos.assign(spots.size(), EventPosition{});
        panel->NowChargeEvent = target;
        box->SettingTxt();
        size_t active = 0;
        for (auto* s : spots) active += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.active);
    }
}

}  // namespace
}  // namespace typewriter_test
