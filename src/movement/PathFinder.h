#pragma once
// The grid's search, run between two marked transforms when A is pressed.
// Its closed set is kept from one search to the next, so only the first
// search after the scene starts finds anything new.
#include <unordered_set>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Ref.h"

class Grid;
class Node;

class PathFinder : public GameFramework {
public:
    engine::Ref<Grid> grid;
    engine::Ref<engine::GameObject> StartPosition;
    engine::Ref<engine::GameObject> TargetPosition;
    std::vector<Node*> OpenList;
    // Cells belong to the grid on this same object, so they outlive these sets.
    std::unordered_set<const Node*> ClosedList;

    void Awake() override;
    void Update() override;

    void FindPath(engine::Vector3 a_StartPos, engine::Vector3 a_TargetPos);
    void GetFinalPath(Node* a_StartingNode, Node* a_EndNode);
    static int GetManhattenDistance(const Node* a_nodeA, const Node* a_nodeB);

private:
    bool InOpenList(const Node* n) const;
};
