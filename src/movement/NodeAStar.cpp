/*
 * Turns a tapped node into a queue of nodes for the character to walk. Awake gathers the nodes
 * under AstarParent, Start links them and binds the character, and a search then runs to its end
 * within one call, leaving its path in WayList. TestPath searches from the character to the tapped
 * node, while FindNear first searches the other way for a walkable node and hands that to
 * TestPath. Both share the lists and end points, guarded by NowSearching.
 */
#include "movement/NodeAStar.h"

#include <string>

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "movement/Node.h"
#include "movement/NodeSearch.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(NodeAStar, GameFramework,
                .Field("AstarParent", &NodeAStar::AstarParent)
                    .Field("_distance", &NodeAStar::_distance)
                    .Field("FirstNode", &NodeAStar::FirstNode))

namespace {
// Works depth first. An inactive child is skipped with everything beneath it, but the root is
// taken whatever its own state.
void CollectNodes(engine::GameObject* o, std::vector<engine::Ref<Node>>& out) {
    for (Node* n : o->GetComponents<Node>()) out.emplace_back(n);
    for (auto& child : o->children())
        if (child->activeSelf()) CollectNodes(child.get(), out);
}
}  // namespace

void NodeAStar::Awake() {
    Instance = this;
    Initialize();
}

void NodeAStar::OnDestroy() {
    // Another finder may have taken over Instance by now, so it is cleared only while it still
    // points here.
    if (Instance == this) Instance = nullptr;
}

void NodeAStar::Initialize() {
    AllList.clear();
    if (AstarParent) CollectNodes(AstarParent.Get(), AllList);
}

void NodeAStar::Start() {
    SetNeighbors();
    BindPlayer();
}

void NodeAStar::BindPlayer() {
    if (GamePlayer* player = g_kFramework().GetMainPlayer()) move_player = player->InPlayer.As<MovePlayer>();
    // FindNear aims at NowNode, so the character needs one from the moment it is bound.
    if (move_player) move_player->NowNode = FirstNode;
}

void NodeAStar::Update() {
    // A main script later in the room than this finder creates the character
    // after this finder's first frame; pick it up once it exists.
    if (!move_player) BindPlayer();
    if (move_player && move_player->isMoving) move_player->MoveTouchTest();
}

void NodeAStar::SetNeighbors() {
    // Links are appended without clearing old ones, so a second call would add to those already
    // there.
    nodesearch::LinkNeighbors(AllList, _distance);
}

int NodeAStar::GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB) {
    return nodesearch::GetManhattenDistance(a_nodeA, a_nodeB);
}

bool NodeAStar::BeginSearch(Node* tapped, bool fromWalker) {
    if (NowSearching || !move_player) return false;
    NowSearching = true;
    // The old walk stops here even if the search is then refused or finds no path.
    move_player->StopMove(move_player->isMoving);
    CloseList.clear();
    OpenList.clear();
    Node* walker = fromWalker ? move_player->NearestNode() : move_player->NowNode.Get();
    StartPoint = fromWalker ? walker : tapped;
    Goal = fromWalker ? tapped : walker;
    if (!StartPoint || !Goal || StartPoint == Goal) {
        // Callers return at once on false, so a flag left set here would refuse every later tap.
        NowSearching = false;
        return false;
    }
    return true;
}

void NodeAStar::TestPath(Node* _goal) {
    if (!BeginSearch(_goal, true)) return;
    Node* found = nodesearch::Run(StartPoint.Get(), Goal.Get(), nodesearch::Until::Goal, OpenList, CloseList);
    OpenList.clear();
    if (found) {
        GetFinalPath(StartPoint.Get(), Goal.Get());
        std::string names;
        for (auto& n : WayList) names += " " + n->gameObject()->name;
        engine::Log::Write("path of " + std::to_string(WayList.size()) + " nodes:" + names);
        move_player->StartMoveTouch();
    } else {
        engine::Log::Write("no path from node " + StartPoint->gameObject()->Path() + " to " +
                           Goal->gameObject()->Path());
    }
    NowSearching = false;
}

void NodeAStar::FindNear(Node* _goal) {
    if (!BeginSearch(_goal, false)) return;
    Node* result =
        nodesearch::Run(StartPoint.Get(), Goal.Get(), nodesearch::Until::Walkable, OpenList, CloseList);
    OpenList.clear();
    // TestPath passes through BeginSearch again, which refuses while this flag is set, so it has
    // to be cleared first.
    NowSearching = false;
    if (result) TestPath(result);
}

void NodeAStar::FIndPath(Node* _start, Node* _goal) {
    OpenList.clear();
    CloseList.clear();
    StartPoint = _start;
    Goal = _goal;
    CloseList.emplace_back(_start);
}

void NodeAStar::GetFinalPath(Node* a_StartingNode, Node* a_EndNode) {
    WayList.clear();
    for (Node* n : nodesearch::PathBack(a_StartingNode, a_EndNode)) WayList.emplace_back(n);
}
