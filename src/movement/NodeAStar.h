#pragma once
// Tap-to-move: the scene's one path finder over the room's hand-placed nodes.
// A tapped walkable node is searched for from the node nearest the character
// and the path is queued for the mover, which walks it node by node.
#include <deque>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Ref.h"

class MovePlayer;
class Node;

class NodeAStar : public GameFramework {
public:
    static inline engine::Ref<NodeAStar> Instance;

    engine::Ref<engine::GameObject> AstarParent;
    float _distance = 0.5f;
    std::deque<engine::Ref<Node>> WayList;
    std::vector<engine::Ref<Node>> CloseList;
    std::vector<engine::Ref<Node>> OpenList;
    std::vector<std::vector<engine::Ref<Node>>> Lists;
    std::vector<engine::Ref<Node>> AllList;
    engine::Ref<Node> Goal;
    engine::Ref<Node> StartPoint;
    engine::Ref<MovePlayer> move_player;
    engine::Ref<Node> FirstNode;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize();
    void SetNeighbors();
    void TestPath(Node* _goal);
    void FindNear(Node* _goal);
    void FIndPath(Node* _start, Node* _goal);
    void GetFinalPath(Node* a_StartingNode, Node* a_EndNode);
    static int GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB);

    bool nowSearching() const { return NowSearching; }

private:
    void BindPlayer();
    // Stops the walk and sets up a search between the tapped node and the
    // walker's node (nearest node when the walker is the start, its current
    // node when it is the goal). False, with no search running, when there is
    // no walker or nothing to search.
    bool BeginSearch(Node* tapped, bool fromWalker);

    bool NowSearching = false;
};
