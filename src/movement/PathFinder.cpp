/*
 * Runs a grid search from StartPosition to TargetPosition on a press of A and leaves the result in
 * the grid's FinalPath. Costs and parents are stored in the grid's own cells, and GetFinalPath
 * follows those parents back from the target. It relies on a Grid on the same object, fetched in
 * Awake; without one FindPath returns at once.
 */
#include "movement/PathFinder.h"

#include <algorithm>
#include <cstdlib>

#include "movement/Grid.h"
#include "movement/Node.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(
    PathFinder, GameFramework,
    .Field("StartPosition", &PathFinder::StartPosition).Field("TargetPosition", &PathFinder::TargetPosition))

void PathFinder::Awake() {
    grid = GetComponent<Grid>();
}

void PathFinder::Update() {
    if (!engine().input().GetKeyDown(engine::Key::A)) return;
    if (StartPosition && TargetPosition)
        FindPath(StartPosition->transform.position(), TargetPosition->transform.position());
    engine::Log::Write("누름");
}

int PathFinder::GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB) {
    return std::abs(a_nodeA->gridX - a_nodeB->gridX) + std::abs(a_nodeA->gridY - a_nodeB->gridY);
}

bool PathFinder::InOpenList(const Node* n) const {
    return std::find(OpenList.begin(), OpenList.end(), n) != OpenList.end();
}

// The pick, the close and the expansion all sit inside the scan, so a pass may
// close several cells and the path may be rebuilt more than once; the search
// only ends when every reachable cell is closed.
void PathFinder::FindPath(engine::Vector3 a_StartPos, engine::Vector3 a_TargetPos) {
    if (!grid) return;
    Node* start = grid->NodeFromWorldPosition(a_StartPos);
    Node* target = grid->NodeFromWorldPosition(a_TargetPos);
    if (!start || !target) return;
    OpenList.push_back(start);
    while (!OpenList.empty()) {
        Node* cur = OpenList[0];
        // The size is read afresh at each step because the body both removes and adds cells.
        for (size_t i = 0; i < OpenList.size(); ++i) {
            Node* c = OpenList[i];
            // On equal F the smaller H wins: at F 8 each, a cell with H 3 replaces one with H 5.
            if (c->F() < cur->F() || (c->F() == cur->F() && c->H < cur->H)) cur = c;
            // The pick carries over from the previous step of the scan and may have left the list
            // already, so a miss here is normal.
            if (auto it = std::find(OpenList.begin(), OpenList.end(), cur); it != OpenList.end())
                OpenList.erase(it);
            ClosedList.insert(cur);
            if (cur == target) GetFinalPath(start, target);
            for (Node* m : grid->GetNeighboringNodes(cur)) {
                // The start is pushed without this test, so it may be of any kind; a target other
                // than the start has to pass it to be reached.
                if (static_cast<int>(m->MyType) != 0 || ClosedList.count(m)) continue;
                int cost = static_cast<int>(cur->G) + GetManhattenDistance(cur, m);
                bool open = InOpenList(m);
                // A cell not on the open list takes the new cost even when its stored G is lower.
                // A listed one gives way only to a cheaper route: G 6 yields to 5 but not to 6.
                if (m->G > static_cast<float>(cost) || !open) {
                    m->G = static_cast<float>(cost);
                    m->H = static_cast<float>(GetManhattenDistance(m, target));
                    m->ParentNode = cur;
                    if (!open) OpenList.push_back(m);
                }
            }
        }
    }
}

void PathFinder::GetFinalPath(Node* a_StartingNode, Node* a_EndNode) {
    std::vector<engine::Ref<Node>> path;
    Node* e = a_EndNode;
    // A broken parent chain ends the walk instead of looping.
    size_t guard = static_cast<size_t>(grid->gridSizeX) * static_cast<size_t>(grid->gridSizeY) + 1;
    // The start cell is left out, so a chain of start, a, b is stored as a, b, and a target equal
    // to the start gives an empty path.
    while (e && e != a_StartingNode && guard-- > 0) {
        path.emplace_back(e);
        engine::Log::Write("11");
        e = e->ParentNode.Get();
    }
    std::reverse(path.begin(), path.end());
    grid->FinalPath = std::move(path);
}
