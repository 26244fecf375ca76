// One tap-to-move search across a 40 x 30 room of path nodes, corner to corner.
#include <benchmark/benchmark.h>

#include "movement/MovePlayer.h"
#include "movement/Node.h"
#include "movement/NodeAStar.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"

namespace {

// Holds one grid of nodes, a finder and a walker. The raw pointers lead to objects made through
// the `engine` member, so they are good only while the Room lives.
struct Room {
    engine::Engine engine{engine::EngineConfig{}};
    std::vector<Node*> nodes;
    NodeAStar* finder = nullptr;
    MovePlayer* player = nullptr;

    Room(int cols, int rows) {
        auto* parent = engine.CreateObject("Nodes");
        // Nodes are stored row by row, so row r, column c sits at r * cols + c: with 40 columns,
        // row 2, column 5 is node 85. The wall and goal below rely on this order.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                auto* o = engine.CreateObject("N", parent);
                o->tag = "Node";
                o->layer = 10;
                o->transform.localPosition = {0.5f * static_cast<float>(c), 0.5f * static_cast<float>(r), 0};
                o->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
                auto* n = o->AddComponent<Node>();
                n->MyType = NodeType::MOVE;
                nodes.push_back(n);
            }
        player = engine.CreateObject("MovePlayer")->AddComponent<MovePlayer>();
        auto* o = engine.CreateObject("AStar");
        // The object stays inactive until the finder has its parent, spacing and first node, so it
        // never becomes active half set up.
        o->SetActive(false);
        finder = o->AddComponent<NodeAStar>();
        finder->AstarParent = parent;
        finder->_distance = 0.5f;
        finder->FirstNode = nodes.front();
        o->SetActive(true);
        engine.Frame(1.0 / 60);
        finder->move_player = player;
        player->NowNode = nodes.front();
    }
};

void BM_TestPathCornerToCorner(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Room room(40, 30);
    Node* far = room.nodes.back();
    for (auto _ : state) {
        room.finder->TestPath(far);
        benchmark::DoNotOptimize(room.finder->WayList.size());
        // From (0, 0) to (39, 29) is 39 steps across and 29 up, 68 entries with one end left out
        // and no diagonals. Checking on each pass also catches a list that grows between searches.
        if (room.finder->WayList.size() != 40 + 30 - 2) state.SkipWithError("wrong path length");
    }
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_TestPathCornerToCorner)->Unit(benchmark::kMicrosecond);

// The same room split by a wall down the middle with one gap at the far end,
// so the search has to open most of the room before it turns.
void BM_TestPathAroundAWall(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    Room room(40, 30);
    // Blocks column 20 in rows 0 to 28, nodes 20, 60 and so on to 1140. Node 1180 in row 29 is the
    // gap.
    for (int r = 0; r < 29; ++r) room.nodes[static_cast<size_t>(r * 40 + 20)]->MyType = NodeType::BLOCK;
    // The goal shares row 0 with the start, so without diagonals the way is 29 up, 39 across and
    // 29 down, 97 steps.
    Node* goal = room.nodes[static_cast<size_t>(0 * 40 + 39)];
    for (auto _ : state) {
        room.finder->TestPath(goal);
        benchmark::DoNotOptimize(room.finder->WayList.size());
        if (room.finder->WayList.empty()) state.SkipWithError("no path");
    }
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_TestPathAroundAWall)->Unit(benchmark::kMicrosecond);

}  // namespace
