#pragma once
// A debugging aid beside tap-to-move: a world rectangle cut into square cells,
// each marked a wall when it overlaps a 3D collider on WallMask. Cells are
// plain Node records owned by the grid, not scene objects.
#include <memory>
#include <vector>

#include "movement/Node.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Grid : public engine::Component {
public:
    engine::Ref<engine::GameObject> StartPosition;
    int WallMask = 0;
    engine::Vector2 gridWorldSize{};
    float nodeRadius = 0;
    float Distance = 0;
    std::vector<engine::Ref<Node>> FinalPath;
    float nodeDiameter = 0;
    int gridSizeX = 0;
    int gridSizeY = 0;

    void Start() override;
    void CreateGrid();

    Node* NodeFromWorldPosition(engine::Vector3 a_WorldPosition) const;
    std::vector<Node*> GetNeighboringNodes(const Node* a_Node) const;
    // The cell at [x, y]; nullptr outside the grid.
    Node* At(int x, int y) const;

private:
    std::vector<std::unique_ptr<Node>> grid_;  // x-major: [x * gridSizeY + y]
};
