// Every object that stores progress, loaded from each of its progress
// numbers: what the room looks like and what its panel opens on afterwards.
#include <functional>

#include "episodes/Ep2_CabinetEvent.h"
#include "episodes/Ep2_CandleEvent.h"
#include "episodes/Ep2_ClosetEvent.h"
#include "episodes/Ep2_DollhouseEvent.h"
#include "episodes/Ep2_LightEvent.h"
#include "episodes/Ep2_TableEvent.h"
#include "episodes/Ep2_TrashEvent.h"
#include "episodes/ep2_room_fixture.h"
#include "events/ForLightEvent.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace ep2;

// The keys of the room: the bookshelf comes before the light, as upstairs.
enum Key { kShelf, kTable, kBed, kHouse, kCloset, kLight, kCandle, kTrash, kCount };

// The renderer starts disabled, so finding it enabled after a load proves that the restore
// switched it on.
json Renderer(const std::string& name) {
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}, {"enabled", false}}}}};
}

// The order of this list must match the Key enum: an object's index is both its place in the room
// and the key its progress is saved under. The light and the candle get spots with changeNum
// false, because their own code picks the text to print; the other objects' spots print the text
// of their own number.
std::vector<json> Room() {
    return {
        Object("Bookshelf", "Ep2_CabinetEvent",
               {{"tableEvent", "Events/Table#Ep2_TableEvent"},
                {"lightEvent", "Events/Light#Ep2_LightEvent"},
                {"MyImage", Pictures(5)},
                {"MyTexts", Texts({{"b0", "b1"}, {"c0", "c1", "c2", "c3", "c4"}, {"d0"}})},
                {"eventPos", Spots(3)}}),
        Object("Table", "Ep2_TableEvent",
               {{"Match", "Events/Table/Match"},
                {"bedEvent", "Events/Bed#Ep2_BedEvent"},
                {"MyImage", Pictures(2)},
                {"MyTexts", Texts({{"t0"}, {"m0", "m1", "m2", "m3", "m4", "m5"}, {"x0", "x1", "x2"}})},
                {"eventPos", Spots(3)}},
               json::array({{{"name", "Match"}}})),
        Object("Bed", "Ep2_BedEvent", {{"MyTexts", Texts({{"bed"}, {"f0"}})}}),
        Object("House", "Ep2_DollhouseEvent",
               {{"answerKey", {true}},
                {"MyImage", Pictures(4)},
                {"MyTexts", Texts({{"h0"}, {"i0"}})},
                {"eventPos", Spots(2)}}),
        Object("Closet", "Ep2_ClosetEvent",
               {{"openImg", "Events/Closet/Open#SpriteRenderer"},
                {"MyImage", Pictures(3)},
                {"MyTexts", Texts({{"k0"}, {"door0", "door1", "door2"}})},
                {"eventPos", Spots(2)}},
               json::array({Renderer("Open")})),
        Object("Light", "Ep2_LightEvent",
               {{"_tableEvent", "Events/Table#Ep2_TableEvent"},
                {"MyImage", Pictures(2)},
                {"MyTexts", Texts({{"l0", "l1", "l2", "l3"}, {"q0"}, {"n0", "n1", "n2"}})},
                {"eventPos", Spots(1, false)}}),
        Object("Candle", "Ep2_CandleEvent",
               {{"brightCandleImg", "Events/Candle/Lit#SpriteRenderer"},
                {"MyImage", Pictures(2)},
                {"MyTexts", Texts({{"u0", "u1", "u2"}, {"lit0"}})},
                {"eventPos", Spots(1, false)}},
               json::array({Renderer("Lit")})),
        Object("Trash", "Ep2_TrashEvent",
               {{"MyImage", Pictures(3)},
                {"MyTexts", Texts({{"a"}, {"l"}, {"r"}, {"in"}})},
                {"eventPos", Spots(4)}}),
    };
}

// Adds typed access to the objects under test. Load must have run before any of these are called,
// since they look objects up in the built room.
struct Restored : Ep2Room {
    Ep2_CabinetEvent* shelf() { return Get<Ep2_CabinetEvent>("Bookshelf"); }
    Ep2_TableEvent* table() { return Get<Ep2_TableEvent>("Table"); }
    Ep2_DollhouseEvent* house() { return Get<Ep2_DollhouseEvent>("House"); }
    Ep2_ClosetEvent* closet() { return Get<Ep2_ClosetEvent>("Closet"); }
    Ep2_LightEvent* light() { return Get<Ep2_LightEvent>("Light"); }
    Ep2_CandleEvent* candle() { return Get<Ep2_CandleEvent>("Candle"); }
    Ep2_TrashEvent* trash() { return Get<Ep2_TrashEvent>("Trash"); }
    // The path has to name an existing object with a SpriteRenderer, as neither lookup is checked
    // for null.
    bool Enabled(const std::string& path) {
        return Obj(path)->GetComponent<engine::SpriteRenderer>()->enabled();
    }
    // A failed assertion returns from this helper alone; the check that called it goes on with a
    // closed panel.
    void Open(const std::string& name) {
        WalkTo(name);
        Press();
        ASSERT_TRUE(PanelOpen());
    }
};

TEST(Restore, EveryObjectFromEveryProgressNumber) {
    // A row sets one key to one progress number and then inspects the room. The check gets the
    // loaded room by reference, so it can also walk, open panels and read on.
    struct Case {
        const char* name;
        Key key;
        int progress;
        std::function<void(Restored&)> check;
    };
    const std::vector<Case> cases{
        {"bookshelf 0", kShelf, 0,
         [](Restored& t) {
             EXPECT_FALSE(t.table()->isReadBook);
             EXPECT_FALSE(t.shelf()->firstOpend);
             EXPECT_FALSE(t.light()->rubberBand);
         }},
        {"bookshelf 1: book read", kShelf, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.table()->isReadBook);
             EXPECT_FALSE(t.shelf()->firstOpend);
             EXPECT_FALSE(t.light()->rubberBand);
             // Having read the book says nothing about the compartment, so the light's record must
             // stay untouched.
             EXPECT_EQ(t.Stored(kLight), 0);
         }},
        {"bookshelf 2: compartment open", kShelf, 2,
         [](Restored& t) {
             // The bookshelf's numbers combine two facts: 1 is the book read, 2 the compartment
             // open, and 3 = 1 + 2 both. So 2 alone must leave the book unread.
             EXPECT_FALSE(t.table()->isReadBook);
             EXPECT_TRUE(t.shelf()->firstOpend);
             EXPECT_TRUE(t.light()->rubberBand);
             // Nothing was saved for the light in this case; its record is written by the
             // bookshelf's restore.
             EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kRubberBand);
             EXPECT_EQ(t.Stored(kShelf), 2) << "the light's progress goes under the light's own key";
             t.Open("Bookshelf");
             EXPECT_EQ(t.Picture(), 2) << "the compartment open, the hair tie gone";
             t.Touch(1);
             // The compartment's text runs c0 to c4, and with the hair tie already taken it starts
             // at c3 instead of c0.
             EXPECT_EQ(t.Shown(), "c3");
             EXPECT_EQ(t.Picture(), 2);
         }},
        {"bookshelf 3: both", kShelf, 3,
         [](Restored& t) {
             EXPECT_TRUE(t.table()->isReadBook);
             EXPECT_TRUE(t.shelf()->firstOpend);
             EXPECT_TRUE(t.light()->rubberBand);
         }},
        {"light 1: rubber band", kLight, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.light()->rubberBand);
             EXPECT_FALSE(t.table()->isViewLight);
             // The light button in the room must point at this light after the load, as a new game
             // would not yet have that link from a saved number.
             EXPECT_EQ(t.Obj("LightButton")->GetComponent<ForLightEvent>()->_chargeEvent.Get(), t.light());
             t.Open("Light");
             EXPECT_EQ(t.Picture(), 0) << "the hair tie not knotted on yet";
             t.Press();
             EXPECT_EQ(t.Shown(), "l0");
         }},
        {"light 2: seen", kLight, 2,
         [](Restored& t) {
             EXPECT_TRUE(t.light()->rubberBand);
             EXPECT_TRUE(t.table()->isViewLight);
             // The 2 survives here because the bookshelf's progress is 0, so its restore does not
             // write to the light's record.
             EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kSeen);
             t.Open("Light");
             EXPECT_EQ(t.Picture(), 1) << "the light with the hair tie knotted on its cord";
             t.Press();
             // n0 opens the light's text 2, where the unseen light above begins with l0 of text 0.
             EXPECT_EQ(t.Shown(), "n0") << "and its text says so";
         }},
        {"table 0", kTable, 0,
         [](Restored& t) {
             EXPECT_TRUE(t.Obj("Events/Table/Match")->activeSelf());
             t.Open("Table");
             EXPECT_EQ(t.Picture(), 0);
         }},
        {"table 1: match taken", kTable, 1,
         [](Restored& t) {
             EXPECT_EQ(t.table()->NowEventNum, 1);
             // The match is a scene object of its own, so the restore has to hide it as well as
             // change the panel's picture.
             EXPECT_FALSE(t.Obj("Events/Table/Match")->activeSelf());
             t.Open("Table");
             EXPECT_EQ(t.Picture(), 1);
             EXPECT_TRUE(t.SpotOn(0) && t.SpotOn(1));
             EXPECT_FALSE(t.SpotOn(2)) << "no spot where the match lay";
         }},
        {"doll house 1: piano open", kHouse, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.house()->isPianoOpened);
             EXPECT_FALSE(t.house()->earnKey);
             t.Open("House");
             EXPECT_EQ(t.Picture(), 1);
             EXPECT_TRUE(t.SpotOn(1));
         }},
        {"doll house 2: key taken", kHouse, 2,
         [](Restored& t) {
             // The key lies inside the piano, so progress 2 has to bring back the open piano along
             // with the key taken.
             EXPECT_TRUE(t.house()->isPianoOpened);
             EXPECT_TRUE(t.house()->earnKey);
             t.Open("House");
             EXPECT_EQ(t.Picture(), 3);
             EXPECT_FALSE(t.SpotOn(1));
         }},
        {"closet 0", kCloset, 0, [](Restored& t) { EXPECT_FALSE(t.Enabled("Events/Closet/Open")); }},
        {"closet 1: unlocked", kCloset, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.closet()->_useKey);
             EXPECT_TRUE(t.Enabled("Events/Closet/Open"));
             t.Open("Closet");
             EXPECT_EQ(t.Picture(), 1) << "the closet stands open";
             t.Touch(1);
             // Of door0 to door2 the first two belong to the unlocking, so a restored closet goes
             // straight to the drawing's sentence.
             EXPECT_EQ(t.Shown(), "door2");
             EXPECT_EQ(t.Picture(), 2);
         }},
        {"candle 0", kCandle, 0,
         [](Restored& t) {
             EXPECT_FALSE(t.Enabled("Events/Candle/Lit"));
             t.Open("Candle");
             EXPECT_EQ(t.Picture(), 0);
         }},
        {"candle 1: lit", kCandle, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.candle()->_useMatch);
             // Text 1 holds lit0. The candle's spot does not choose a text by number, so this
             // index decides what the press below prints.
             EXPECT_EQ(t.candle()->NowTextNum, 1);
             EXPECT_TRUE(t.Enabled("Events/Candle/Lit"));
             t.Open("Candle");
             EXPECT_EQ(t.Picture(), 1);
             t.Press();
             EXPECT_EQ(t.Shown(), "lit0");
         }},
        {"frog trash 0", kTrash, 0,
         [](Restored& t) {
             t.Open("Trash");
             EXPECT_EQ(t.Picture(), 0);
             EXPECT_FALSE(t.SpotOn(3));
         }},
        {"frog trash 1: open", kTrash, 1,
         [](Restored& t) {
             EXPECT_TRUE(t.trash()->isTrashOpen);
             t.Open("Trash");
             EXPECT_EQ(t.Picture(), 2);
             // The open trash swaps its spots: the three of the shut one go and the fourth, hidden
             // at progress 0, takes their place.
             EXPECT_FALSE(t.SpotOn(0) || t.SpotOn(1) || t.SpotOn(2));
             EXPECT_TRUE(t.SpotOn(3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so nothing an earlier check opened or read can reach the next
        // one.
        Restored t;
        // All other keys stay at 0, so whatever a check finds changed in another object was caused
        // by the one restored here.
        std::vector<int> progress(kCount, 0);
        progress[c.key] = c.progress;
        // Load writes the numbers to the save before the game starts, so the objects go through
        // their real restore.
        t.Load(Room(), progress);
        c.check(t);
    }
}

// The bookshelf's restore gives the light its rubber band before the light's
// own restore runs, which stores the light's 1 over its 2: after such a load
// the light has its band, counts as not seen, and its sequence can be seen again.
TEST(Restore, BookshelfBeforeTheLightTakesBackTheLightSeen) {
    Restored t;
    // Key 0 for the bookshelf and key 5 for the light give the order the result rests on; with the
    // light first, its 2 would not be overwritten before being read.
    std::vector<int> progress(kCount, 0);
    progress[kShelf] = Ep2_CabinetEvent::kOpened;
    progress[kLight] = Ep2_LightEvent::kSeen;
    t.Load(Room(), progress);
    EXPECT_TRUE(t.light()->rubberBand);
    // The light's own restore found 1 in place of the saved 2, so the table is not told that the
    // light was seen.
    EXPECT_FALSE(t.table()->isViewLight);
    EXPECT_EQ(t.Stored(kLight), Ep2_LightEvent::kRubberBand);
    EXPECT_EQ(t.Stored(kShelf), Ep2_CabinetEvent::kOpened);
}

}  // namespace
