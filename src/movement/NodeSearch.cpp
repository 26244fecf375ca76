/*
 * Links nodes that lie close together and searches across those links in the manner of A*, with
 * Manhattan distances between lattice cells. LinkNeighbors has to come first, since Run spreads
 * only through Neighbor. Run writes G, H and ParentNode into the nodes themselves and PathBack
 * reads the parents afterwards, so a path must be taken before another search overwrites them.
 */
#include "movement/NodeSearch.h"

#include <algorithm>
#include <cstdlib>

#include "movement/Node.h"

namespace nodesearch {

namespace {
// Raised before each search, so marks left by earlier ones no longer match and need no clearing.
// Nodes start with marks of 0, and the first search is number 1.
std::uint32_t g_searchNumber = 0;
}

int GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB) {
    // A step from cell (2, 3) to (3, 4) costs 2, as much as going round the corner.
    return std::abs(a_nodeA->gridX - a_nodeB->gridX) + std::abs(a_nodeA->gridY - a_nodeB->gridY);
}

void LinkNeighbors(const NodeList& all, float distance) {
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        Node* a = all[i].Get();
        if (!a) continue;
        for (size_t j = i + 1; j < n; ++j) {
            Node* b = all[j].Get();
            if (!b) continue;
            engine::Vector2 pa = a->transform().position().xy(), pb = b->transform().position().xy();
            if (engine::Vector2::Distance(pa, pb) <= distance) {
                a->Neighbor.emplace_back(b);
                b->Neighbor.emplace_back(a);
            }
            // Tested after the pair, so a node that arrives with four links still tries one
            // partner before it stops.
            if (a->Neighbor.size() > 3) break;
        }
    }
}

Node* Run(Node* start, Node* goal, Until until, NodeList& open, NodeList& closed) {
    open.clear();
    closed.clear();
    if (!start || !goal) return nullptr;
    const std::uint32_t search = ++g_searchNumber;
    open.emplace_back(start);
    start->openedIn = search;
    Node* found = nullptr;
    while (!found) {
        // Every reachable node is closed and the end was never picked.
        if (open.empty()) return nullptr;
        Node* cur = open.front().Get();
        for (size_t i = 0; i < open.size(); ++i) {
            Node* c = open[i].Get();
            // With the pick at F 6 and H 4, a candidate at F 6 and H 3 replaces it; one at F 5 and
            // H 4 does not.
            if ((c->F() < cur->F() || c->F() == cur->F()) && c->H < cur->H) cur = c;
            bool done = until == Until::Goal ? cur == goal : cur->MyType == NodeType::MOVE;
            if (done) {
                found = cur;
                break;
            }
        }
        open.erase(std::find(open.begin(), open.end(), cur));
        closed.emplace_back(cur);
        cur->closedIn = search;
        for (auto& ref : cur->Neighbor) {
            Node* m = ref.Get();
            if (!m) continue;
            if (until == Until::Goal && m->MyType == NodeType::BLOCK) continue;
            if (m->closedIn == search) continue;
            int cost = static_cast<int>(cur->G) + GetManhattenDistance(cur, m);
            bool inOpen = m->openedIn == search;
            // G may be left over from an earlier search and be lower than the cost, so a node not
            // yet opened in this one takes the new values regardless.
            if (m->G > static_cast<float>(cost) || !inOpen) {
                m->G = static_cast<float>(cost);
                m->H = static_cast<float>(GetManhattenDistance(m, goal));
                m->ParentNode = cur;
                if (!inOpen) {
                    open.emplace_back(m);
                    m->openedIn = search;
                }
            }
        }
    }
    return found;
}

std::vector<Node*> PathBack(Node* start, Node* end) {
    std::vector<Node*> path;
    Node* e = end;
    while (e) {
        path.push_back(e);
        if (e == start) {
            std::reverse(path.begin(), path.end());
            return path;
        }
        e = e->ParentNode.Get();
        // Parents always point at nodes closed earlier, so a longer chain is broken data.
        if (path.size() > (1u << 20)) break;
    }
    return {};
}

}  // namespace nodesearch
