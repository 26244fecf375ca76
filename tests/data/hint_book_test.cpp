// A room's puzzle chain as the notebook's hints read it: which step is offered
// for a state of the room, and what a malformed hint file is told.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "data/HintBook.h"
#include "data/Preferences.h"

namespace {

// A room's state written by hand.
struct Facts : HintFacts {
    // An object missing from either map reads as 0, so a default Facts is the untouched room and a
    // case sets only what differs from it.
    std::map<std::string, int> progress, text;
    std::set<ItemType> items;
    std::set<DiaryType> diary;
    int place = 0;
    bool ended = false;
    // The method is const, so it looks up with count and at; the map's operator[] would insert the
    // missing name and does not compile here.
    int Progress(const std::string& o) const override { return progress.count(o) ? progress.at(o) : 0; }
    int TextNumber(const std::string& o) const override { return text.count(o) ? text.at(o) : 0; }
    bool HasItem(ItemType i) const override { return items.count(i) > 0; }
    bool Knows(DiaryType d) const override { return diary.count(d) > 0; }
    int Place() const override { return place; }
    bool Ended() const override { return ended; }
};

// A small room: two threads to the door, one long (a -> b -> c), one short (d).
const char* kRoom = R"({
  "room": "Small", "end": "door",
  "steps": [
    {"id": "a", "object": "Box", "done": [{"progress": "Box", "atLeast": 1}]},
    {"id": "b", "object": "Box", "needs": [{"step": "a"}, {"item": "KEY"}], "done": [{"progress": "Box", "in": [2, 4]}]},
    {"id": "c", "object": "Lamp", "needs": [{"step": "b"}], "done": [{"diary": "Ep1_Clock"}]},
    {"id": "d", "object": "Lamp", "done": [{"any": [{"text": "Lamp", "atLeast": 2}, {"place": 1}]}]},
    {"id": "door", "object": "Door", "needs": [{"step": "c"}, {"step": "d"}, {"not": {"item": "SHOVEL"}}],
     "done": [{"ending": true}]}
  ]})";
// The names a step's "object" is checked against; kRoom uses all three.
const std::vector<std::string> kObjects = {"Box", "Lamp", "Door"};

HintBook Small() {
    std::string error;
    auto book = HintBook::Parse(kRoom, "Small.json", kObjects, &error);
    EXPECT_TRUE(book) << error;
    return *book;
}

// Turns a null offer into the text "(none)", so a table row can state either outcome as one string
// to compare.
std::string Offered(const HintBook& book, const Facts& f) {
    const HintStep* s = book.Offer(f);
    return s ? s->id : "(none)";
}

TEST(HintBook, OffersTheOpenStepNearestTheEnd) {
    HintBook book = Small();
    EXPECT_EQ(book.room(), "Small");
    // An ASSERT, because the Find results below are dereferenced at once: a book without its five
    // steps ends the test here.
    ASSERT_EQ(book.steps().size(), 5u);
    // Steps between each one and the door, along what needs what.
    EXPECT_EQ(book.Find("a")->toEnd, 3);
    // The door names d directly, hence 1. The other thread counts back from the door as c 1, b 2,
    // a 3.
    EXPECT_EQ(book.Find("d")->toEnd, 1);
    EXPECT_EQ(book.Find("door")->toEnd, 0);

    struct Case {
        const char* what;
        Facts facts;
        const char* offered;
    };
    // Each case starts from a fresh Facts and applies its own change, so nothing carries over from
    // the row before.
    auto with = [](auto change) {
        Facts f;
        change(f);
        return f;
    };
    const Case cases[] = {
        // a and d are open; d is one step from the door, a three.
        {"a fresh room", Facts{}, "d"},
        {"d done: the long thread", with([](Facts& f) { f.text["Lamp"] = 2; }), "a"},
        {"d done another way", with([](Facts& f) { f.place = 1; }), "a"},
        // b needs the key as well as a: without it nothing is ready.
        {"a done, no key", with([](Facts& f) {
             // Box at 1 finishes a, and place 1 finishes d. That leaves b short of the key, c
             // waiting for b and the door waiting for c, so the offer is null although three steps
             // are undone.
             f.progress["Box"] = 1;
             f.place = 1;
         }),
         "(none)"},
        {"a done, the key", with([](Facts& f) {
             f.progress["Box"] = 1;
             f.place = 1;
             f.items = {ItemType::KEY};
         }),
         "b"},
        // "in": 3 is not one of b's numbers, 4 is.
        {"b's progress not among its numbers", with([](Facts& f) {
             // Box at 3 still satisfies a, whose test is "atLeast" 1, but "in" is a list of exact
             // values and not a range from 2 to 4, so b stays open.
             f.progress["Box"] = 3;
             f.place = 1;
             f.items = {ItemType::KEY};
         }),
         "b"},
        {"b done", with([](Facts& f) {
             // The key is no longer held here. A step counts as done by its "done" conditions
             // alone, so b remains done and c becomes ready even though b's own need for the key
             // fails.
             f.progress["Box"] = 4;
             f.place = 1;
         }),
         "c"},
        // Done out of order: c done before b is still offered b, never c.
        {"c before b", with([](Facts& f) {
             // Place is still 0, so d is open next to b. With d one step from the door and b two,
             // d is offered; c is already done through the diary and is passed over.
             f.progress["Box"] = 1;
             f.items = {ItemType::KEY};
             f.diary = {DiaryType::Ep1_Clock};
         }),
         "d"},
        {"all but the door", with([](Facts& f) {
             // Box at 2 finishes both a and b, the diary finishes c and the place finishes d. With
             // no shovel held, the door's "not" holds as well.
             f.progress["Box"] = 2;
             f.place = 1;
             f.diary = {DiaryType::Ep1_Clock};
         }),
         "door"},
        {"the door's not", with([](Facts& f) {
             // The same state as the row before plus the shovel, which turns the "not" false. The
             // door is then undone but not ready, and no other step is left.
             f.progress["Box"] = 2;
             f.place = 1;
             f.diary = {DiaryType::Ep1_Clock};
             f.items = {ItemType::SHOVEL};
         }),
         "(none)"},
        {"the end", with([](Facts& f) {
             f.progress["Box"] = 2;
             f.place = 1;
             f.diary = {DiaryType::Ep1_Clock};
             // The ending is the door's own "done" condition, so now every step is done and there
             // is nothing to offer.
             f.ended = true;
         }),
         "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Offered(book, c.facts), c.offered);
        // Whatever is offered must be both undone and ready, whichever row it came from. Rows that
        // expect "(none)" get null and skip this.
        if (const HintStep* s = book.Offer(c.facts)) {
            EXPECT_FALSE(book.Done(*s, c.facts));
            EXPECT_TRUE(book.Ready(*s, c.facts));
        }
    }
}

// x and y are both one step from z, so distance cannot choose between them. The file lists y
// first, while the alphabet and the order of z's needs would both put x first; an answer of y can
// therefore come only from the file's order.
TEST(HintBook, TiesGoInTheFilesOrder) {
    std::string error;
    // The object list passed is empty, yet A and B must be accepted: without a list, object names
    // are not checked.
    auto book = HintBook::Parse(R"({"room": "R", "end": "z", "steps": [
        {"id": "y", "object": "A", "done": [{"progress": "A", "atLeast": 1}]},
        {"id": "x", "object": "B", "done": [{"progress": "B", "atLeast": 1}]},
        {"id": "z", "object": "A", "needs": [{"step": "x"}, {"step": "y"}], "done": [{"place": 2}]}]})",
                                "R.json", {}, &error);
    ASSERT_TRUE(book) << error;
    Facts f;
    EXPECT_EQ(Offered(*book, f), "y");
    // This finishes y and leaves x as the only ready step, since z needs both.
    f.progress["A"] = 1;
    EXPECT_EQ(Offered(*book, f), "x");
}

// Each row pairs a broken file with a piece of the message it must produce. Some rows break more
// than one rule, such as the one without "room", whose step list is empty too; the message must
// still contain the fault named in the row.
TEST(HintBook, MalformedFilesSayWhereAndWhat) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"{", "Bad.json: not JSON"},
        {"[]", "Bad.json: not a JSON object"},
        {R"({"end": "a", "steps": []})", "no \"room\""},
        {R"({"room": "R", "end": "a", "steps": []})", "no \"steps\""},
        {R"({"room": "R", "steps": [{"id": "a", "object": "Box", "done": [{"place": 1}]}]})", "no \"end\""},
        {R"({"room": "R", "end": "a", "colour": 1, "steps": [{"id": "a"}]})", "unknown field \"colour\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "A b", "object": "Box", "done": [{"place": 1}]}]})",
         "steps[0]: \"id\" must be a name"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "done": [{"place": 1}]}]})",
         "steps[0] \"a\": no \"object\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Sofa", "done": [{"place": 1}]}]})",
         "steps[0] \"a\": the room has no object \"Sofa\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box"}]})",
         "steps[0] \"a\": no \"done\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": []}]})",
         "\"done\" is empty"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"item": "SCISSOR"}]}]})",
         "steps[0] \"a\": done[0]: unknown item \"SCISSOR\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"diary": "Ep9_Moon"}]}]})",
         "unknown diary entry \"Ep9_Moon\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"progress": "Box"}]}]})",
         "done[0]: a progress condition needs \"atLeast\" or \"in\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"progress": "Box", "atLeast": -1}]}]})",
         "\"atLeast\" must be a whole number"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"item": "KEY", "place": 1}]}]})",
         "a condition has both \"item\" and \"place\""},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"wish": 1}]}]})",
         "a condition needs one of"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "needs": [{"step": "b"}], "done": [{"place": 1}]}]})",
         "names the step \"b\", which the file does not have"},
        {R"({"room": "R", "end": "a", "steps": [
            {"id": "a", "object": "Box", "needs": [{"step": "b"}], "done": [{"place": 1}]},
            {"id": "b", "object": "Box", "needs": [{"step": "a"}], "done": [{"place": 1}]}]})",
         "needs itself"},
        {R"({"room": "R", "end": "a", "steps": [
            {"id": "a", "object": "Box", "done": [{"place": 1}]},
            {"id": "b", "object": "Box", "done": [{"place": 2}]}]})",
         "the step \"b\" leads nowhere"},
        {R"({"room": "R", "end": "a", "steps": [
            {"id": "a", "object": "Box", "done": [{"place": 1}]},
            {"id": "a", "object": "Box", "done": [{"place": 2}]}]})",
         "steps[1] \"a\": the id is used twice"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"step": "a"}]}]})",
         "\"done\" may not name a step"},
        {R"({"room": "R", "end": "a", "steps": [{"id": "a", "object": "Box", "done": [{"place": 1}], "play": 3}]})",
         "\"play\" must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // Box is the only known object, which is what makes "Sofa" an error while the other rows
        // get past that check.
        EXPECT_FALSE(HintBook::Parse(c.text, "Bad.json", {"Box"}, &error));
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file's name.
        EXPECT_EQ(error.rfind("Bad.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be opened must fail in the same way as a malformed one, with no book and
    // a message that names the file.
    EXPECT_FALSE(HintBook::Load("/nonexistent/Room.json", {}, &error));
    EXPECT_NE(error.find("Room.json"), std::string::npos) << error;
}

// Both rooms' own chains load against their objects.
TEST(HintBook, TheRoomsChainsLoad) {
    // The objects are written out by hand, so a step about an object that is new to a room needs
    // its name added here too.
    struct Case {
        const char* file;
        std::vector<std::string> objects;
        const char* end;
    };
    const Case cases[] = {
        {"Episode1.json",
         {"Cabinet", "Craw", "Paper", "Cloth", "Box", "Plant", "Trash", "Ship", "Flower", "GuestTable",
          "Photo", "Table", "Notice", "Lock", "Door", "Blood", "Drawer"},
         "door"},
        {"Episode2.json",
         {"Door", "Bed", "LeftLamp", "RightLamp", "Dollhouse", "Light", "Bookshelf", "Table", "Candle",
          "Closet", "FrogTrash", "Library", "Mirror", "Violin", "Slipper", "Shoes", "Flower", "Tea"},
         "bed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto book = HintBook::Load(std::string(DR_SOURCE_ASSETS) + "/hints/" + c.file, c.objects, &error);
        // A chain that does not load leaves the whole test, so a fault in the first room hides the
        // result of the second.
        ASSERT_TRUE(book) << error;
        // The ending step has to be the last entry in the list; a step placed after it fails here
        // even if the chain itself is sound.
        EXPECT_EQ(book->steps().back().id, c.end);
        Facts fresh;
        // With nothing held, known or done and the place at 0, some step must already be ready, or
        // a new player would open the room to no hint at all.
        EXPECT_NE(book->Offer(fresh), nullptr);
    }
}

TEST(HintBook, PreferencesKeepTheHintsRead) {
    Preferences p;
    p.hintsRead = 4;
    p.hintsSeen["Episode1"]["star"] = 2;
    // A count of 0 is kept on purpose: the maps are compared whole below, so a writer that dropped
    // zero entries would fail.
    p.hintsSeen["Episode1"]["shovel"] = 0;
    std::string error;
    Preferences back = PreferencesFromJson(PreferencesToJson(p), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.hintsRead, 4);
    EXPECT_EQ(back.hintsSeen, p.hintsSeen);
    // A damaged record of hints loses only itself.
    for (const char* bad :
         {R"({"textSpeed": 3, "hintsRead": -2})", R"({"textSpeed": 3, "hintsSeen": {"R": {"a": 7}}})",
          R"({"textSpeed": 3, "hintsSeen": [1]})"}) {
        SCOPED_TRACE(bad);
        std::string e;
        Preferences got = PreferencesFromJson(bad, &e);
        // The speed of 3 beside the bad field must survive, which shows that the rest of the
        // object is still read.
        EXPECT_EQ(got.textSpeed, TextSpeed::INSTANT);
        EXPECT_EQ(got.hintsRead, 0);
        EXPECT_TRUE(got.hintsSeen.empty());
        // Both field names contain "hints", so one search covers the bad count, the 7 out of range
        // and the list given where an object belongs.
        EXPECT_NE(e.find("hints"), std::string::npos) << e;
    }
}

}  // namespace
