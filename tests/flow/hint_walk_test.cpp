// The whole game played by its hints alone, through the real input: from the
// title, at every state the player opens the notebook, asks for the hint and
// reads its nudge, its direction and (after a yes to "Show the answer?") its
// answer, taps the object the step names and does what the answer says (the
// step's `play`), until the door leads upstairs and the bed ends the story.
// At each step the offered step is open (not done, its needs met) and once
// played it is done; the steps done before stay done; the end card counts
// every tier read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/HintPlayer.h"

namespace {

TEST(HintWalk, TheWholeGameByTheHintsAlone) {
    GameTestEnv env;
    HintPlayer p(env);
    p.StartGame();
    if (::testing::Test::HasFatalFailure()) return;

    int hinted = 0;
    std::set<std::string> rooms;
    std::vector<std::string> doneHere;
    std::string room;
    for (int guard = 0; guard < 60 && !p.EndCardShows(); ++guard) {
        if (p.Room() != room) {
            room = p.Room();
            doneHere.clear();
        }
        rooms.insert(room);
        const HintBook* book = p.Book();
        ASSERT_NE(book, nullptr) << room << " has no hints";
        const std::string id = p.AskAndRead();
        ASSERT_FALSE(id.empty()) << room << ": the hints say the room is done, yet the game goes on";
        const HintStep* step = book->Find(id);
        ASSERT_NE(step, nullptr) << id;
        SCOPED_TRACE(room + " step " + id);
        EXPECT_FALSE(book->Done(*step, p.Facts())) << "the hint offered a step already done";
        EXPECT_TRUE(book->Ready(*step, p.Facts())) << "the hint offered a step whose needs are not met";
        for (const auto& before : doneHere)
            EXPECT_TRUE(book->Done(*book->Find(before), p.Facts()))
                << "the step " << before << " came undone";
        ++hinted;

        p.DoStep(*step);
        if (step->id == book->steps().back().id) {
            // The room's last step leaves it: upstairs, or the story's end.
            ASSERT_TRUE(
                p.WaitFor([&] { return p.Room() != room || p.OverlayShows() || p.EndCardShows(); }, 900))
                << "the room's last step did not leave the room";
            p.WaitFor([&] { return p.EndCardShows() || (p.Room() != "" && p.Room() != room); }, 900);
            // The arrival upstairs, or the closing text: read on.
            p.WaitFor([&] { return p.OverlayShows() || p.EndCardShows(); }, 300);
            for (int i = 0; i < 60 && p.OverlayShows() && !p.EndCardShows(); ++i)
                p.Key(engine::Key::Space, 20);
            if (!p.EndCardShows()) p.Settle();
            continue;
        }
        ASSERT_TRUE(book->Done(*step, p.Facts())) << "doing what the answer says did not do the step";
        doneHere.push_back(id);
        p.Settle();
    }
    ASSERT_TRUE(p.EndCardShows()) << "the hints never led to the end (last room " << room << ")";
    EXPECT_EQ(rooms, (std::set<std::string>{"Episode1", "Episode2"}));

    // Each step's three tiers, each counted once, on the card.
    EXPECT_EQ(Preferences::Current().hintsRead, 3 * hinted);
    engine::GameObject* line = env.engine->FindByPath("OverlayCanvas/EndCard/Hints");
    ASSERT_NE(line, nullptr);
    const std::string shown = line->GetComponent<engine::Text>()->text;
    EXPECT_NE(shown.find(std::to_string(3 * hinted)), std::string::npos) << shown;
}

}  // namespace

// Come from the ship to the vase of lilies beside it, the child stops as
// soon as she reaches the vase, still in the ship's reach: a tap on the ship
// then opens the ship (the vase held the selection and the tap did nothing).
TEST(HintWalk, ATapOnTheNeighbourBesideTheSelectedObjectOpensIt) {
    GameTestEnv env;
    HintPlayer p(env);
    p.StartGame();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(p.GoTo("Ship"));
    p.Key(engine::Key::Escape, 30);
    ASSERT_TRUE(p.GoTo("Flower"));
    p.Key(engine::Key::Escape, 30);
    ASSERT_FALSE(p.PanelOpen());
    NearEvent* ship = p.Object("Ship");
    ASSERT_NE(ship, nullptr);
    auto at = p.TapPointOf(*ship);
    ASSERT_TRUE(at) << "the ship is not on screen";
    p.Tap(*at);
    EXPECT_TRUE(p.WaitFor([&] { return p.PanelOpen(); }, 600)) << "the tap on the ship opened nothing";
    EXPECT_EQ(EventManager::Instance->Selected(), ship);
}
