// Tap-to-move: the path finder over the room's nodes and the mover walking it.
#include <gtest/gtest.h>

#include "WalkRoom.h"

using engine::Vector2;
using movement_test::WalkRoom;

namespace {

// Unwraps the node references into plain pointers so that a whole queue can be compared with an
// expected list in one check.
std::vector<Node*> Queue(const NodeAStar& f) {
    std::vector<Node*> out;
    for (auto& n : f.WayList) out.push_back(n.Get());
    return out;
}

// Measured in the plane only; z plays no part in arriving at a node.
float DistanceTo(const WalkRoom& w, const Node* n) {
    return Vector2::Distance(w.pos(), n->transform().position().xy());
}

TEST(NodeAStar, CollectsActiveNodesInHierarchyOrderAndLinksThem) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    auto* hidden = w.engine.CreateObject("Hidden", w.room.parent);
    hidden->SetActive(false);
    // The inner object is not switched off itself, only its parent is. It must still be left out,
    // so the finder counts 3 nodes and not 4.
    auto* inner = w.engine.CreateObject("Inner", hidden);
    inner->AddComponent<Node>();
    w.AddFinder(0);
    EXPECT_EQ(w.finder->AllList.size(), 3u);
    EXPECT_EQ(NodeAStar::Instance.Get(), w.finder);
    // The middle node of the row has one neighbour on each side, which shows that linking was done
    // as part of adding the finder.
    EXPECT_EQ(w.node(1)->Neighbor.size(), 2u);
    EXPECT_EQ(w.player->NowNode.Get(), w.node(0));
}

TEST(NodeAStar, CorridorTapQueuesEveryNodeAndWalksThemInOrder) {
    WalkRoom w;
    w.room.Lattice(6, 1);
    w.AddFinder(0);
    w.finder->TestPath(w.node(5));
    // The start node became the first goal; the rest wait in the queue.
    EXPECT_EQ(w.player->goalNode.Get(), w.node(0));
    EXPECT_EQ(Queue(*w.finder), (std::vector<Node*>{w.node(1), w.node(2), w.node(3), w.node(4), w.node(5)}));
    EXPECT_TRUE(w.player->isMoving);
    EXPECT_TRUE(w.player->isMusicPlay);
    // The whole search runs inside TestPath, so no frame is needed before the queue can be read.
    EXPECT_FALSE(w.finder->nowSearching());
    int frames = w.WalkUntilStopped();
    // The corridor is 2.5 units long, about 75 frames at 2 units a second. The limit is far above
    // that and only catches a walk that does not end.
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(w.entered, (std::vector<Node*>{w.node(1), w.node(2), w.node(3), w.node(4), w.node(5)}));
    // The walk ends close to the node rather than exactly on it. The allowance is 0.1 plus one
    // frame's step, about 0.133.
    EXPECT_LT(DistanceTo(w, w.node(5)), 0.1f + 2.0f / 60);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::RIGHT);
    EXPECT_FALSE(w.audio().isPlaying());
}

TEST(NodeAStar, WalksAroundABlockedColumnNodeToNode) {
    // 5 x 3 lattice, column 2 blocked on the two lower rows.
    WalkRoom w;
    w.room.Lattice(5, 3);
    // Nodes are numbered row by row from the bottom, five to a row, so 2 and 7 are column 2 of the
    // two lower rows. The only way across is node 12 in the top row.
    w.node(2)->MyType = NodeType::BLOCK;
    w.node(7)->MyType = NodeType::BLOCK;
    w.AddFinder(0);
    w.finder->TestPath(w.node(4));
    w.WalkUntilStopped();
    EXPECT_LT(DistanceTo(w, w.node(4)), 0.15f);
    for (Node* n : w.entered) EXPECT_NE(n->MyType, NodeType::BLOCK);
    // Every step was to a linked node: the walk went node to node.
    Node* prev = w.node(0);
    for (Node* n : w.entered) {
        auto& nb = prev->Neighbor;
        EXPECT_NE(std::find(nb.begin(), nb.end(), n), nb.end());
        prev = n;
    }
    EXPECT_EQ(w.entered.back(), w.node(4));
}

TEST(NodeAStar, TappingTheNearestNodeStopsAndQueuesNothing) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    w.AddFinder(0);
    // Starts a walk first, so that the check on isMoving shows the tap ending it and not just a
    // character that never moved.
    w.player->MoveTest({1, 0});
    w.finder->TestPath(w.node(0));
    EXPECT_FALSE(w.player->isMoving);
    EXPECT_TRUE(w.finder->WayList.empty());
    EXPECT_FALSE(w.finder->nowSearching());
}

TEST(NodeAStar, UnreachableGoalEndsWithoutAWalkAndLaterTapsWork) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    w.room.Add(5, 5);  // 3: on its own
    w.AddFinder(0);
    w.finder->TestPath(w.node(3));
    EXPECT_FALSE(w.player->isMoving);
    EXPECT_FALSE(w.finder->nowSearching());
    // A failed search ends by running out of open nodes, and it must leave nothing behind that
    // would disturb the next tap.
    EXPECT_TRUE(w.finder->OpenList.empty());
    w.finder->TestPath(w.node(2));
    EXPECT_TRUE(w.player->isMoving);
    w.WalkUntilStopped();
    EXPECT_LT(DistanceTo(w, w.node(2)), 0.15f);
}

// A tap during a walk throws away the old goal and queue and plans again. The new path starts at a
// node the character has just passed, not at the one it was heading for.
TEST(NodeAStar, TapWhileWalkingReplansFromTheNearerOfTheLastTwoNodes) {
    WalkRoom w;
    w.room.Lattice(6, 1);
    w.AddFinder(0);
    w.finder->TestPath(w.node(5));
    // Walk until the character has entered node 2 and gone on a little.
    while (w.player->NowNode.Get() != w.node(2)) w.Frame();
    // Three frames are 3 x 2 / 60 = 0.1 units, so node 2 is still the nearer of the last two
    // nodes.
    for (int i = 0; i < 3; ++i) w.Frame();
    w.finder->TestPath(w.node(0));
    EXPECT_EQ(w.finder->StartPoint.Get(), w.node(2));
    // The character first goes back to the start node of the new path, then follows the queue to
    // the left.
    EXPECT_EQ(w.player->goalNode.Get(), w.node(2));
    EXPECT_EQ(Queue(*w.finder), (std::vector<Node*>{w.node(1), w.node(0)}));
    w.WalkUntilStopped();
    EXPECT_LT(DistanceTo(w, w.node(0)), 0.15f);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::LEFT);
}

TEST(NodeAStar, ViewingAnEventStopsTheWalkAtTheNextNode) {
    WalkRoom w;
    w.room.Lattice(6, 1);
    auto* cabinet = w.engine.CreateObject("Cabinet");
    // Straight above node 2, which is at (1, 0). Only the vertical distance counts there, so the
    // final facing is BACKWARD.
    cabinet->transform.localPosition = {1, 2, 0};
    w.AddFinder(0);
    w.finder->TestPath(w.node(5));
    // Past node 1 and heading for node 2.
    while (w.player->goalNode.Get() != w.node(2)) w.Frame();
    // The character is walking, so this only requests a stop; reaching the next node is what
    // carries it out and turns the character.
    w.player->ViewEvent(cabinet);
    w.WalkUntilStopped();
    // Stopped at node 2 (the next one reached), facing the cabinet above.
    EXPECT_LT(DistanceTo(w, w.node(2)), 0.15f);
    EXPECT_EQ(w.player->MyDirect, DIRECTION::BACKWARD);
}

TEST(NodeAStar, TheLastArrivalStillTakesItsStep) {
    WalkRoom w;
    w.room.Lattice(2, 1);
    w.AddFinder(0);
    w.finder->TestPath(w.node(1));
    float lastX = w.pos().x;
    // When the loop ends, lastX is the position before the frame in which the walk stopped. The
    // difference is that frame's movement and must be a full step of 2 / 60, not zero.
    while (w.player->isMoving) {
        lastX = w.pos().x;
        w.Frame();
    }
    EXPECT_NEAR(w.pos().x - lastX, 2.0f / 60, 1e-4f);
}

// A goal left from the finished tap walk must not pull on a later joystick walk. The input is
// straight down, so any steering would show up in x.
TEST(NodeAStar, JoystickWalksAfterATapWalkAreNotSteered) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    w.AddFinder(0);
    w.finder->TestPath(w.node(1));
    w.WalkUntilStopped();
    Vector2 start = w.pos();
    // The knob pushes down for half a second, the way the stick drives it.
    for (int i = 0; i < 30; ++i) {
        w.player->MoveTest({0, -1});
        w.Frame();
    }
    EXPECT_TRUE(w.player->isMoving);
    EXPECT_NEAR(w.pos().x, start.x, 1e-4f);
    // 30 steps of 2 / 60 make 1 unit. The tolerance is wider than for x because rounding adds up
    // over the steps.
    EXPECT_NEAR(w.pos().y, start.y - 30 * 2.0f / 60, 1e-3f);
}

// The tapped node 4 and its neighbour 3 are blocked, so the search passes through them to node 2.
// Goal then holds that node instead of the tapped one, and the walk goes there.
TEST(NodeAStar, FindNearWalksToTheNearestWalkableNode) {
    WalkRoom w;
    w.room.Lattice(5, 1);
    w.node(3)->MyType = NodeType::BLOCK;
    w.node(4)->MyType = NodeType::BLOCK;
    w.AddFinder(0);
    w.finder->FindNear(w.node(4));
    EXPECT_FALSE(w.finder->nowSearching());
    EXPECT_EQ(w.finder->Goal.Get(), w.node(2));
    w.WalkUntilStopped();
    EXPECT_LT(DistanceTo(w, w.node(2)), 0.15f);
}

TEST(NodeAStar, FIndPathOnlyPreparesTheSets) {
    WalkRoom w;
    w.room.Lattice(3, 1);
    w.AddFinder(0);
    // A leftover entry, put in so that the empty list below proves FIndPath clears the open set.
    // The start goes straight into the closed set and no walk begins.
    w.finder->OpenList.emplace_back(w.node(2));
    w.finder->FIndPath(w.node(0), w.node(2));
    EXPECT_TRUE(w.finder->OpenList.empty());
    ASSERT_EQ(w.finder->CloseList.size(), 1u);
    EXPECT_EQ(w.finder->CloseList[0].Get(), w.node(0));
    EXPECT_EQ(w.finder->Goal.Get(), w.node(2));
    EXPECT_FALSE(w.player->isMoving);
}

}  // namespace
