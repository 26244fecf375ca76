#pragma once
// The tap-to-move search over hand-placed nodes, apart from the character so
// that rooms can be checked and measured on their own.
#include <vector>

#include "platform/Ref.h"

class Node;

namespace nodesearch {

using NodeList = std::vector<engine::Ref<Node>>;

// What ends the scan: reaching the goal (a walk), or the first walkable node
// (the nearest walkable node to a blocked one).
enum class Until { Goal, Walkable };

int GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB);

// Links nodes whose 2D distance is at most `distance`, pairs in list order.
// A node stops taking further partners once it has more than three, counting
// the links it got earlier as a partner; partners are not limited.
void LinkNeighbors(const NodeList& all, float distance);

// Clears both lists, then searches from `start`. The next node is the open
// one with a strictly smaller H whose F is not larger than the current pick;
// the end test runs after each candidate of the scan. `G` of `start` is used
// as it stands. Returns the node the search ended on, or nullptr when the
// open list ran empty first. With Until::Walkable blocked nodes are expanded
// too, and `goal` only feeds H.
Node* Run(Node* start, Node* goal, Until until, NodeList& open, NodeList& closed);

// The chain of parents from `end` back to `start`, start first, both included.
// Empty when the chain never reaches `start`.
std::vector<Node*> PathBack(Node* start, Node* end);

}  // namespace nodesearch
