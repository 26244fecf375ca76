// Linking hand-placed nodes and the tap-to-move search over them.
#include <gtest/gtest.h>

#include <cmath>

#include "NodeRoom.h"
#include "movement/NodeSearch.h"

using movement_test::NodeRoom;
using nodesearch::Until;

namespace {

std::vector<int> NeighborIndices(const NodeRoom& room, const Node* n) {
    return room.Indices(n->Neighbor);
}

TEST(LinkNeighbors, ExactlyTheDistanceLinksAndFurtherDoesNot) {
    struct Case {
        float dx, dy, distance;
        bool linked;
    };
    const Case cases[] = {
        {0.5f, 0, 0.5f, true},     {0, 0.5f, 0.5f, true},   {0.5f, 0.5f, 0.5f, false},
        {0.5f, 0.5f, 0.71f, true}, {0.51f, 0, 0.5f, false}, {3, 4, 5, true},
    };
    for (const auto& c : cases) {
        NodeRoom room;
        room.Add(0, 0);
        room.Add(c.dx, c.dy);
        nodesearch::LinkNeighbors(room.Refs(), c.distance);
        EXPECT_EQ(room.nodes[0]->Neighbor.size(), c.linked ? 1u : 0u) << c.dx << ", " << c.dy;
        EXPECT_EQ(room.nodes[1]->Neighbor.size(), c.linked ? 1u : 0u) << c.dx << ", " << c.dy;
    }
}

TEST(LinkNeighbors, CutOffAfterMoreThanThreeCountsEarlierLinks) {
    // Six nodes all within reach of each other.
    NodeRoom room;
    for (int i = 0; i < 6; ++i) room.Add(0.01f * static_cast<float>(i), 0);
    nodesearch::LinkNeighbors(room.Refs(), 1);
    EXPECT_EQ(NeighborIndices(room, room.nodes[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(NeighborIndices(room, room.nodes[1]), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(NeighborIndices(room, room.nodes[2]), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(NeighborIndices(room, room.nodes[3]), (std::vector<int>{0, 1, 2, 4}));
    // Node 4 already holds four when its own turn comes; the pair test runs before the cut-off.
    EXPECT_EQ(NeighborIndices(room, room.nodes[4]), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(NeighborIndices(room, room.nodes[5]), (std::vector<int>{4}));
}

TEST(LinkNeighbors, LaterPartnersAreNotLimited) {
    // Five nodes on a circle round a hub listed last: none of them reaches another.
    NodeRoom room;
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * 3.14159265358979 / 5;
        room.Add(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
    }
    Node* hub = room.Add(0, 0);
    nodesearch::LinkNeighbors(room.Refs(), 1.0f);
    EXPECT_EQ(NeighborIndices(room, hub), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(NodeGrid, CoordinatesAreDoubledAndTruncatedTowardsZero) {
    struct Case {
        float x, y;
        int gx, gy;
    };
    const Case cases[] = {{1.3f, -0.7f, 2, -1}, {0, 0, 0, 0}, {-0.25f, 0.25f, 0, 0}, {-1.0f, 2.5f, -2, 5}};
    for (const auto& c : cases) {
        NodeRoom room;
        Node* n = room.Add(c.x, c.y);
        EXPECT_EQ(n->gridX, c.gx) << c.x;
        EXPECT_EQ(n->gridY, c.gy) << c.y;
    }
}

class Search : public ::testing::Test {
protected:
    NodeRoom room;
    nodesearch::NodeList open, closed;
    Node* Run(int start, int goal, Until until = Until::Goal) {
        return nodesearch::Run(room.nodes[static_cast<size_t>(start)], room.nodes[static_cast<size_t>(goal)],
                               until, open, closed);
    }
    std::vector<int> Path(int start, int goal) {
        return room.Indices(nodesearch::PathBack(room.nodes[static_cast<size_t>(start)],
                                                 room.nodes[static_cast<size_t>(goal)]));
    }
};

TEST_F(Search, CorridorGivesEveryNodeInOrderStartFirst) {
    room.Lattice(6, 1);
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    ASSERT_EQ(Run(0, 5), room.nodes[5]);
    EXPECT_EQ(Path(0, 5), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(Run(5, 1), room.nodes[1]);
    EXPECT_EQ(Path(5, 1), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(Search, AroundAWallOnTheLattice) {
    // 5 x 3, the middle column blocked except at the top: 0..4 bottom row, 10..14 top.
    room.Lattice(5, 3);
    room.nodes[2]->MyType = NodeType::BLOCK;
    room.nodes[7]->MyType = NodeType::BLOCK;
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    ASSERT_EQ(Run(0, 4), room.nodes[4]);
    std::vector<int> path = Path(0, 4);
    EXPECT_EQ(path.size(), 9u);  // up two, across four, down two, and the start
    for (int blocked : {2, 7}) EXPECT_EQ(std::count(path.begin(), path.end(), blocked), 0);
    EXPECT_EQ(path.front(), 0);
    EXPECT_EQ(path.back(), 4);
    // Each step goes to a linked node.
    for (size_t i = 1; i < path.size(); ++i) {
        auto& nb = room.nodes[static_cast<size_t>(path[i - 1])]->Neighbor;
        EXPECT_NE(std::find(nb.begin(), nb.end(), room.nodes[static_cast<size_t>(path[i])]), nb.end());
    }
}

TEST_F(Search, SmallerFWithEqualHIsNotPickedNext) {
    // S at grid (0, 0), goal at (10, 0). A (5, 5): G 10, H 10, F 20. B (2, 2): G 4, H 10, F 14.
    Node* s = room.Add(0, 0);
    Node* a = room.Add(2.5f, 2.5f);
    Node* b = room.Add(1, 1);
    Node* goal = room.Add(5, 0);
    NodeRoom::Link(s, a);
    NodeRoom::Link(s, b);
    NodeRoom::Link(a, goal);
    ASSERT_EQ(Run(0, 3), goal);
    EXPECT_EQ(a->F(), 20);
    EXPECT_EQ(b->F(), 14);
    // A plain best-F search would close B before A.
    EXPECT_EQ(room.Indices(closed), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Path(0, 3), (std::vector<int>{0, 1, 3}));
}

TEST_F(Search, SmallerHWithLargerFIsNotPickedEither) {
    // After S: open [A, B]. B has the smaller H but the larger F, so A goes first
    // (a pick by H alone would take B).
    Node* s = room.Add(0, 0);         // (0, 0)
    Node* a = room.Add(0, 1);         // (0, 2): G 2, H 6, F 8
    Node* b = room.Add(1.5f, -1.5f);  // (3, -3): G 6, H 4, F 10
    Node* goal = room.Add(2, 0);      // (4, 0)
    NodeRoom::Link(s, a);
    NodeRoom::Link(s, b);
    NodeRoom::Link(a, goal);
    NodeRoom::Link(b, goal);
    ASSERT_EQ(Run(0, 3), goal);
    EXPECT_EQ(a->F(), 8);
    EXPECT_EQ(b->F(), 10);
    EXPECT_EQ(room.Indices(closed), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Path(0, 3), (std::vector<int>{0, 1, 3}));
}

TEST_F(Search, GoalIsClosedAndExpandedInItsPass) {
    room.Lattice(4, 1);
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    ASSERT_EQ(Run(0, 2), room.nodes[2]);
    EXPECT_EQ(room.Indices(closed), (std::vector<int>{0, 1, 2}));
    // The node past the goal was reached from it.
    EXPECT_EQ(room.nodes[3]->ParentNode.Get(), room.nodes[2]);
    EXPECT_EQ(room.nodes[3]->G, 3);
}

TEST_F(Search, StartKeepsTheGOfThePreviousSearch) {
    room.Lattice(5, 1);
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    ASSERT_EQ(Run(0, 4), room.nodes[4]);
    EXPECT_EQ(room.nodes[4]->G, 4);
    ASSERT_EQ(Run(4, 0), room.nodes[0]);
    EXPECT_EQ(room.nodes[0]->G, 8);  // 4 carried over from the start, plus four steps
    EXPECT_EQ(Path(4, 0), (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(Search, BlockedOrUnreachableGoalsEndWithoutAPath) {
    room.Lattice(3, 1);  // 0 - 1 - 2
    room.Add(5, 5);      // 3: linked to nothing
    room.nodes[2]->MyType = NodeType::BLOCK;
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    EXPECT_EQ(Run(0, 2), nullptr);
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(Run(0, 3), nullptr);
    EXPECT_EQ(room.Indices(closed), (std::vector<int>{0, 1}));
}

TEST_F(Search, NearestWalkableCrossesBlockedNodes) {
    // 0 and 1 blocked, 2 walkable, searched from 0 with 3 as the far goal.
    room.Lattice(4, 1);
    room.nodes[0]->MyType = NodeType::BLOCK;
    room.nodes[1]->MyType = NodeType::BLOCK;
    nodesearch::LinkNeighbors(room.Refs(), 0.5f);
    EXPECT_EQ(Run(0, 3, Until::Walkable), room.nodes[2]);
    // A walkable start is its own answer.
    EXPECT_EQ(Run(2, 3, Until::Walkable), room.nodes[2]);
    // Nothing walkable linked: no answer.
    room.nodes[2]->MyType = NodeType::BLOCK;
    room.nodes[3]->MyType = NodeType::BLOCK;
    EXPECT_EQ(Run(0, 3, Until::Walkable), nullptr);
}

TEST_F(Search, PathBackIsEmptyWhenTheChainMissesTheStart) {
    room.Lattice(3, 1);
    room.nodes[2]->ParentNode = room.nodes[1];
    EXPECT_TRUE(Path(0, 2).empty());
    EXPECT_EQ(Path(2, 2), (std::vector<int>{2}));
}

}  // namespace
