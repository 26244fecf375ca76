#pragma once
// A path node: a small trigger tagged "Node" that the character walks over.
// Tap-to-move searches run over these nodes; the grid finder uses the same
// record as a plain cell that lives in no scene.
#include <cstdint>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Node : public GameFramework {
public:
    bool PlayerExist = false;
    NodeType MyType = NodeType::BLOCK;
    engine::Ref<Node> ParentNode;
    std::vector<engine::Ref<Node>> Neighbor;
    engine::Vector3 Position{};
    int gridX = 0;
    int gridY = 0;
    // Always whole numbers; never reset between searches.
    float G = 0;
    float H = 0;

    float F() const { return G + H; }

    // Bookkeeping of the node searches: the number of the search that last
    // put this node on its open or closed list, so membership costs nothing.
    std::uint32_t openedIn = 0;
    std::uint32_t closedIn = 0;

    void SetNode(bool isWall, engine::Vector3 a_Pos, int a_gridX, int a_gridY);
    void Start() override;

    // The half-unit lattice: world x and y doubled, truncated towards zero.
    static int GridCoordinate(float world);
};
