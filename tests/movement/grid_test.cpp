// The grid finder: sizing, mapping positions to cells, neighbours and its search.
#include "movement/Grid.h"

#include <gtest/gtest.h>

#include "movement/PathFinder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The fixture puts a Grid and a PathFinder on one object, adds wall boxes and runs a frame, which
// creates the cells. Tests therefore call Make, then Wall, then Build, and only then look up cells
// or search. Cells are laid out along x and z when walls are detected, but positions are mapped to
// cells by x and y, so walls are placed with z and searches are given y. Log lines are captured
// because some results show up only there.
class GridRoom : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](std::string_view l) { logLines.emplace_back(l); });
        engine::Log::SetQuiet(true);
    }
    // The sink captures this fixture's address, so it has to be removed before the fixture is
    // destroyed. The log settings are static and would otherwise carry over into the next test.
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    // The fields are set before any frame runs, since the grid is sized and filled from them
    // during the first one. A second call would redirect obj, grid and finder to the new object.
    Grid* Make(Vector2 size, float radius, Vector3 at = {}) {
        obj = engine.CreateObject("Grid");
        obj->transform.localPosition = at;
        grid = obj->AddComponent<Grid>();
        grid->gridWorldSize = size;
        grid->nodeRadius = radius;
        // The mask has one bit per layer; bit 8 matches the default layer of Wall.
        grid->WallMask = 1 << 8;
        finder = obj->AddComponent<PathFinder>();
        return grid;
    }
    // A 3D wall box on the wall layer (or another layer).
    void Wall(Vector3 centre, Vector3 size, int layer = 8) {
        auto* w = engine.CreateObject("Wall");
        w->layer = layer;
        w->transform.localPosition = centre;
        w->AddComponent<engine::BoxCollider>()->size = size;
    }
    // Runs one frame. The first call creates the cells, and a later one simply lets the components
    // update again, as the key test needs.
    void Build() { engine.Frame(1.0 / 60); }
    std::vector<std::pair<int, int>> Coords(const std::vector<engine::Ref<Node>>& path) const {
        std::vector<std::pair<int, int>> out;
        for (auto& n : path) out.emplace_back(n->gridX, n->gridY);
        return out;
    }
    engine::Engine engine{engine::EngineConfig{}};
    engine::GameObject* obj = nullptr;
    Grid* grid = nullptr;
    PathFinder* finder = nullptr;
    std::vector<std::string> logLines;
};

TEST_F(GridRoom, SizesRoundHalvesToEven) {
    struct Case {
        Vector2 size;
        float radius;
        int x, y;
    };
    // Each count is the world size divided by the cell diameter. With radius 1, 5 / 2 = 2.5 rounds
    // to 2 and 3 / 2 = 1.5 also rounds to 2. With radius 2, 1 / 4 rounds to 0 and leaves no cells.
    const Case cases[] = {
        {{10, 6}, 0.5f, 10, 6}, {{5, 3}, 1, 2, 2},     {{7, 9}, 1, 4, 4},
        {{1, 1}, 2, 0, 0},      {{3, 1}, 0.25f, 6, 2},
    };
    for (const auto& c : cases) {
        engine::Engine e{engine::EngineConfig{}};
        auto* g = e.CreateObject("G")->AddComponent<Grid>();
        g->gridWorldSize = c.size;
        g->nodeRadius = c.radius;
        e.Frame(1.0 / 60);
        EXPECT_EQ(g->gridSizeX, c.x) << c.size.x << " / " << 2 * c.radius;
        EXPECT_EQ(g->gridSizeY, c.y) << c.size.y << " / " << 2 * c.radius;
        EXPECT_EQ(g->nodeDiameter, 2 * c.radius);
    }
}

TEST_F(GridRoom, CellCentresSitHalfACellInFromTheCornerAlongXAndZ) {
    // The grid is centred on x = 1, so its left edge is 1 - 5 = -4 and the first centre lies at
    // -3.5; along z it is -3 + 0.5 = -2.5. Cell [9, 5] follows at -4 + 9.5 = 5.5 and -3 + 5.5 =
    // 2.5.
    Make({10, 6}, 0.5f, {1, 0, 0});
    Wall({-3.5f, 0, -2.5f}, {0.2f, 0.2f, 0.2f});   // the centre of cell [0, 0]
    Wall({5.5f, 0, 2.5f}, {0.2f, 0.2f, 0.2f});     // [9, 5]
    // This box sits exactly on the centre of cell [4, 3], so its layer is the only thing that
    // keeps it from counting.
    Wall({0.5f, 0, 0.5f}, {0.2f, 0.2f, 0.2f}, 3);  // not on the wall mask
    Build();
    EXPECT_EQ(static_cast<int>(grid->At(0, 0)->MyType), 1);
    EXPECT_EQ(static_cast<int>(grid->At(9, 5)->MyType), 1);
    int walls = 0;
    // A wall cell has the value 1 and an open one 0, so the sum is the number of walls.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 6; ++y) walls += static_cast<int>(grid->At(x, y)->MyType);
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(grid->At(3, 4)->gridX, 3);
    EXPECT_EQ(grid->At(3, 4)->gridY, 4);
    EXPECT_EQ(grid->At(10, 0), nullptr);
    EXPECT_EQ(grid->At(0, -1), nullptr);
}

TEST_F(GridRoom, WorldPositionsMapToCellsAndClampToTheBorder) {
    Make({10, 6}, 0.5f);
    Build();
    struct Case {
        Vector3 p;
        int x, y;
    };
    // A position becomes a fraction of the world size, is clamped to 0..1 and is multiplied by the
    // cell count less one. The origin gives 0.5 * 9 = 4.5 and 0.5 * 5 = 2.5, which round to 4 and
    // 2.
    const Case cases[] = {
        {{-5, -3, 0}, 0, 0},      {{5, 3, 0}, 9, 5}, {{-100, 0, 0}, 0, 2},
        {{100, 100, 0}, 9, 5},    {{0, 0, 0}, 4, 2}, {{0, 0, 50}, 4, 2},  // z plays no part
        {{-0.5f, 0.6f, 0}, 4, 3},                                         // 4.05 -> 4, 3.1 -> 3
        {{0.5f, -3, 0}, 5, 0},                                            // 4.95 -> 5
    };
    for (const auto& c : cases) {
        Node* n = grid->NodeFromWorldPosition(c.p);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->gridX, c.x) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(n->gridY, c.y) << c.p.x << ", " << c.p.y;
    }
}

// One axis rounds up and the other down, so neither plain half-up nor half-down rounding would
// pass.
TEST_F(GridRoom, HalfwayBetweenCellsRoundsToEven) {
    Make({4, 2}, 0.5f);  // 4 x 2: x = px * 3, y = py * 1
    Build();
    // px 0.5 -> 1.5 -> 2; py 0.5 -> 0.5 -> 0
    Node* n = grid->NodeFromWorldPosition({0, 0, 0});
    EXPECT_EQ(n->gridX, 2);
    EXPECT_EQ(n->gridY, 0);
}

TEST_F(GridRoom, NeighboursRightLeftUpDownInsideOnly) {
    Make({10, 6}, 0.5f);
    Build();
    auto coords = [&](int x, int y) {
        std::vector<std::pair<int, int>> out;
        for (Node* n : grid->GetNeighboringNodes(grid->At(x, y))) out.emplace_back(n->gridX, n->gridY);
        return out;
    };
    using P = std::vector<std::pair<int, int>>;
    // The order is checked as well as the content. At a border the missing neighbour is left out
    // of the list, with no null in its place.
    EXPECT_EQ(coords(4, 3), (P{{5, 3}, {3, 3}, {4, 4}, {4, 2}}));
    EXPECT_EQ(coords(0, 0), (P{{1, 0}, {0, 1}}));
    EXPECT_EQ(coords(9, 5), (P{{8, 5}, {9, 4}}));
    EXPECT_EQ(coords(0, 3), (P{{1, 3}, {0, 4}, {0, 2}}));
    EXPECT_EQ(coords(5, 0), (P{{6, 0}, {4, 0}, {5, 1}}));
}

TEST_F(GridRoom, FindPathGoesFromNextCellToTargetAndLogsEachStep) {
    Make({5, 1}, 0.5f);  // one row of five
    Build();
    finder->FindPath({-2, 0, 0}, {2, 0, 0});
    using P = std::vector<std::pair<int, int>>;
    // x = -2 maps to 0.1 * 4 = 0.4, cell 0, and x = 2 to 3.6, cell 4. The start cell is not part
    // of the path, which leaves four cells and four log lines.
    EXPECT_EQ(Coords(grid->FinalPath), (P{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "11"), 4);
}

TEST_F(GridRoom, SameCellGivesAnEmptyPath) {
    Make({5, 5}, 0.5f);
    Build();
    // A leftover entry, so that an empty result proves the search replaced the path. Both
    // positions map to cell [2, 2].
    grid->FinalPath.emplace_back(grid->At(3, 3));
    finder->FindPath({0, 0, 0}, {0.1f, 0.1f, 0});
    EXPECT_TRUE(grid->FinalPath.empty());
}

TEST_F(GridRoom, WalledInTargetLeavesTheLastPath) {
    // 5 x 5 on x/z; walls round cell [3, 3]: [2, 3], [4, 3], [3, 2], [3, 4].
    Make({5, 5}, 0.5f);
    for (auto [x, z] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}})
        Wall({static_cast<float>(x) - 2.0f, 0, static_cast<float>(z) - 2.0f}, {0.2f, 0.2f, 0.2f});
    Build();
    ASSERT_EQ(static_cast<int>(grid->At(2, 3)->MyType), 1);
    // The marker entry must survive: with no route found, FinalPath is not touched, unlike in the
    // same-cell case.
    grid->FinalPath.emplace_back(grid->At(0, 4));
    finder->FindPath({-2, -2, 0}, {1, 1, 0});  // cell [0, 0] to [3, 3]
    ASSERT_EQ(grid->FinalPath.size(), 1u);
    EXPECT_EQ(grid->FinalPath[0].Get(), grid->At(0, 4));
    // The search ended because it ran out of cells to try.
    EXPECT_TRUE(finder->OpenList.empty());
}

TEST_F(GridRoom, PathAvoidsWallsAndASecondSearchFindsNothingNew) {
    // 5 x 3, a wall across x = 2 except the top row.
    Make({5, 3}, 0.5f);
    for (int z : {0, 1}) Wall({0, 0, static_cast<float>(z) - 1.0f}, {0.2f, 0.2f, 0.2f});
    Build();
    finder->FindPath({-2, -1, 0}, {2, -1, 0});  // [0, 0] to [4, 0]
    auto path = Coords(grid->FinalPath);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), std::make_pair(4, 0));
    for (auto& c : path) EXPECT_FALSE(c.first == 2 && c.second < 2) << c.first << ", " << c.second;
    // Neighbouring path entries must differ by one step on one axis, which rules out gaps and
    // diagonal moves.
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(std::abs(path[i].first - path[i - 1].first) + std::abs(path[i].second - path[i - 1].second),
                  1);
    // Every cell stays closed, so another search changes nothing.
    finder->FindPath({-2, -1, 0}, {-2, 1, 0});
    // The second target is cell [0, 2], so a search that went through would have left a different
    // path.
    EXPECT_EQ(Coords(grid->FinalPath), path);
}

TEST_F(GridRoom, KeyARunsTheSearchBetweenTheMarkers) {
    Make({5, 1}, 0.5f);
    auto* from = engine.CreateObject("From");
    from->transform.localPosition = {-2, 0, 0};
    auto* to = engine.CreateObject("To");
    to->transform.localPosition = {0, 0, 0};
    finder->StartPosition = from;
    finder->TargetPosition = to;
    Build();
    // Having both markers set does not start a search; it takes the key press and another frame.
    EXPECT_TRUE(grid->FinalPath.empty());
    engine.input().KeyDown(engine::Key::A);
    Build();
    // The target at x = 0 is cell 2, so the path holds cells 1 and 2.
    EXPECT_EQ(grid->FinalPath.size(), 2u);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "누름"), logLines.end());
}

TEST_F(GridRoom, UnusableSizesLeaveAnEmptyGridWithAMessage) {
    // A radius of 0 gives a cell diameter of 0, by which the world size cannot be divided.
    Make({10, 6}, 0);
    Build();
    EXPECT_EQ(grid->gridSizeX, 0);
    EXPECT_EQ(grid->NodeFromWorldPosition({0, 0, 0}), nullptr);
    // Searching a grid without cells must return quietly and leave the path empty.
    finder->FindPath({0, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(grid->FinalPath.empty());
    ASSERT_FALSE(logLines.empty());
    // Only part of the last log line is matched, so the rest of its wording is free to change.
    EXPECT_NE(logLines.back().find("grid Grid"), std::string::npos) << logLines.back();
}

}  // namespace
