// A tapped walk across a room without path nodes: the way round what is solid,
// along the axes, to the tapped point or into an object's reach.
#include <gtest/gtest.h>

#include <cmath>

#include "WalkRoom.h"
#include "movement/FloorPath.h"
#include "platform/Physics2D.h"

using engine::Vector2;
using movement_test::WalkRoom;

namespace {

engine::BoxCollider2D* AddSolid(engine::Engine& e, Vector2 at, Vector2 size) {
    auto* o = e.CreateObject("Solid");
    o->transform.localPosition = {at.x, at.y, 0};
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = false;
    return box;
}

// A floor from (-5, -3) to (5, 3) inside four walls, a table across the middle.
struct FloorRoom : WalkRoom {
    std::vector<engine::BoxCollider2D*> solids;
    FloorRoom() {
        solids = {AddSolid(engine, {0, 3.5f}, {12, 1}), AddSolid(engine, {0, -3.5f}, {12, 1}),
                  AddSolid(engine, {-5.5f, 0}, {1, 8}), AddSolid(engine, {5.5f, 0}, {1, 8}),
                  AddSolid(engine, {0, 0}, {4, 1})};
        Place(0, -2);
        Frame();
    }
    engine::BoxCollider2D* feet() const { return character->GetComponent<engine::BoxCollider2D>(); }
    // Frames until the walk ends, failing if the feet ever stand in a solid or step off the axes.
    int Walk(int limit = 900) {
        int n = 0;
        Vector2 before = pos();
        while (player->isMoving && n < limit) {
            Frame();
            ++n;
            for (auto* s : solids) EXPECT_FALSE(feet()->Overlaps(*s)) << "in a solid at frame " << n;
            Vector2 now = pos();
            EXPECT_TRUE(std::fabs(now.x - before.x) < 1e-4f || std::fabs(now.y - before.y) < 1e-4f)
                << "a diagonal step at frame " << n;
            before = now;
        }
        return n;
    }
};

TEST(FloorWalk, ATapOnTheFloorWalksRoundWhatIsSolidToThePoint) {
    FloorRoom r;
    ASSERT_TRUE(r.player->WalkTo({0.3f, 2}));  // behind the table
    EXPECT_TRUE(r.player->isMoving);
    EXPECT_TRUE(r.player->walkingFloor());
    int frames = r.Walk();
    EXPECT_FALSE(r.player->isMoving);
    EXPECT_NEAR(r.pos().x, 0.3f, floorpath::kCell / 2 + 1e-3f);
    EXPECT_NEAR(r.pos().y, 2, floorpath::kCell / 2 + 1e-3f);
    // Round the table's end and back: about 7 units at 2 a second, not a wander.
    EXPECT_LT(frames, 5 * 60);
    EXPECT_TRUE(r.log.Has("walk ended at (" + [&] {
        char b[64];
        std::snprintf(b, sizeof b, "%.2f, %.2f", static_cast<double>(r.pos().x),
                      static_cast<double>(r.pos().y));
        return std::string(b);
    }() + ")"));
}

TEST(FloorWalk, ATapInsideASolidWalksToTheNearestFreePlace) {
    FloorRoom r;
    ASSERT_TRUE(r.player->WalkTo({0, 0}));  // the table's middle
    r.Walk();
    // Just below the table: the feet (0.2 high round the position) touch its lower face.
    EXPECT_NEAR(r.pos().x, 0, 1e-3f);
    EXPECT_LT(r.pos().y, -0.5f);
    EXPECT_GT(r.pos().y, -0.5f - 0.1f - floorpath::kCell);
}

TEST(FloorWalk, WalkIntoEndsWithTheFeetInTheArea) {
    FloorRoom r;
    const engine::Rect reach{2.5f, 1.0f, 1.0f, 1.0f};  // beyond the table's right end
    ASSERT_TRUE(r.player->WalkInto(reach, {3, 1.5f}));
    r.Walk();
    engine::Rect f = r.feet()->Bounds();
    EXPECT_LT(f.x, reach.x + reach.width);
    EXPECT_GT(f.x + f.width, reach.x);
    EXPECT_LT(f.y, reach.y + reach.height);
    EXPECT_GT(f.y + f.height, reach.y);
}

TEST(FloorWalk, TheStickTakesOverAndAPointWhereSheStandsWalksNowhere) {
    FloorRoom r;
    EXPECT_FALSE(r.player->WalkTo({0.05f, -2}));
    EXPECT_FALSE(r.player->isMoving);
    ASSERT_TRUE(r.player->WalkTo({4, -2}));
    r.Frame();
    r.player->MoveTest({-1, 0});
    EXPECT_FALSE(r.player->walkingFloor());
    r.player->StopMove(false);
    Vector2 at = r.pos();
    for (int i = 0; i < 10; ++i) r.Frame();
    EXPECT_EQ(r.pos(), at) << "the tapped walk is over";
}

// A door on the way would open as she passes: the way goes round it when it
// can, through it when nothing else gets there, and out of one she stands in.
TEST(FloorWalk, AWalkKeepsOutOfDoorsOnTheWayWhenItCan) {
    struct Case {
        const char* name;
        std::vector<engine::Rect> doors;
        bool keptOut;  // the feet never touch a door
    };
    const engine::Rect left{-5, -0.5f, 3, 1}, right{2, -0.5f, 3, 1};
    const Case cases[] = {
        {"a door left of the table", {left}, true},
        {"a door right of the table", {right}, true},
        {"doors on both sides: the only way is through one", {left, right}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloorRoom r;
        ASSERT_TRUE(r.player->WalkTo({0.3f, 2}, c.doors));  // behind the table
        bool touched = false;
        for (int n = 0; r.player->isMoving && n < 900; ++n) {
            r.Frame();
            touched = touched || engine::Physics2D::OverlapsAny(r.feet()->Bounds(), c.doors);
        }
        EXPECT_EQ(touched, !c.keptOut);
        EXPECT_NEAR(r.pos().x, 0.3f, floorpath::kCell / 2 + 1e-3f);
        EXPECT_NEAR(r.pos().y, 2, floorpath::kCell / 2 + 1e-3f);
    }
    FloorRoom r;
    const engine::Rect underHer{-1, -2.5f, 2, 1};
    ASSERT_TRUE(r.player->WalkTo({4, -2}, {underHer}));
    r.Walk();
    EXPECT_NEAR(r.pos().x, 4, floorpath::kCell / 2 + 1e-3f);
}

}  // namespace
