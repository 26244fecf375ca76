/*
 * Cuts a rectangle of the world into square cells and marks each as wall or free with a physics
 * sphere test. Start derives the cell counts from gridWorldSize and nodeRadius, then CreateGrid
 * fills the array that the lookups read. Walls are sampled once per CreateGrid call, so a collider
 * that moves later does not change its cell. Node pointers handed out belong to the grid and die
 * when CreateGrid runs again.
 */
#include "movement/Grid.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Grid, engine::Component,
                .Field("StartPosition", &Grid::StartPosition)
                    .Field("WallMask", &Grid::WallMask)
                    .Field("gridWorldSize", &Grid::gridWorldSize)
                    .Field("nodeRadius", &Grid::nodeRadius)
                    .Field("Distance", &Grid::Distance))

namespace {
// Far more cells than any room needs; beyond this the scene data is wrong.
constexpr double kMaxCells = 1e6;
}  // namespace

void Grid::Start() {
    nodeDiameter = 2 * nodeRadius;
    // A world size of 10 by 6 with nodeRadius 0.5 has a diameter of 1 and gives 10 by 6 cells.
    double sx = nodeDiameter > 0 ? std::nearbyint(static_cast<double>(gridWorldSize.x / nodeDiameter)) : 0;
    double sy = nodeDiameter > 0 ? std::nearbyint(static_cast<double>(gridWorldSize.y / nodeDiameter)) : 0;
    // Written as !(nodeRadius > 0) so that a NaN radius is refused too; nodeRadius <= 0 would let
    // it through.
    if (!(nodeRadius > 0) || !std::isfinite(sx) || !std::isfinite(sy) || sx < 0 || sy < 0 ||
        sx * sy > kMaxCells) {
        engine::Log::Error("grid " + gameObject()->Path() + ": nodeRadius " + std::to_string(nodeRadius) +
                           " and gridWorldSize " + std::to_string(gridWorldSize.x) + " x " +
                           std::to_string(gridWorldSize.y) + " give no usable grid; it stays empty");
        // The counts go to zero together with the array, so At turns down every index instead of
        // reading an empty vector.
        gridSizeX = gridSizeY = 0;
        grid_.clear();
        return;
    }
    gridSizeX = engine::Mathf::RoundToInt(gridWorldSize.x / nodeDiameter);
    gridSizeY = engine::Mathf::RoundToInt(gridWorldSize.y / nodeDiameter);
    CreateGrid();
}

void Grid::CreateGrid() {
    grid_.clear();
    grid_.resize(static_cast<size_t>(gridSizeX) * static_cast<size_t>(gridSizeY));
    const engine::Vector3 right{1, 0, 0}, forward{0, 0, 1};
    // The low x, low z corner of a rectangle centred on this object. Cell centres lie nodeRadius
    // in from their own edge: with nodeRadius 0.5, column 2 is centred 2.5 from the corner.
    engine::Vector3 corner =
        transform().position() - right * (gridWorldSize.x / 2) - forward * (gridWorldSize.y / 2);
    auto& physics = engine().physics3D();
    for (int y = 0; y < gridSizeY; ++y) {
        for (int x = 0; x < gridSizeX; ++x) {
            engine::Vector3 point = corner + right * (static_cast<float>(x) * nodeDiameter + nodeRadius) +
                                    forward * (static_cast<float>(y) * nodeDiameter + nodeRadius);
            bool wall = physics.CheckSphere(point, nodeRadius, WallMask);
            auto cell = std::make_unique<Node>();
            // Cells use 1 for a wall and 0 for free ground.
            cell->MyType = static_cast<NodeType>(wall ? 1 : 0);
            cell->gridX = x;
            cell->gridY = y;
            cell->Position = point;
            // Must match the index in At: with gridSizeY 6, cell (2, 3) is stored at 15.
            grid_[static_cast<size_t>(x) * static_cast<size_t>(gridSizeY) + static_cast<size_t>(y)] =
                std::move(cell);
        }
    }
}

Node* Grid::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
    return grid_[static_cast<size_t>(x) * static_cast<size_t>(gridSizeY) + static_cast<size_t>(y)].get();
}

Node* Grid::NodeFromWorldPosition(engine::Vector3 a_WorldPosition) const {
    // A world size of zero yields no cells, so this return also comes before the divisions by that
    // size.
    if (grid_.empty()) return nullptr;
    // The grid is taken as centred on the origin, and world y picks the row.
    float px = engine::Mathf::Clamp01((a_WorldPosition.x + gridWorldSize.x / 2) / gridWorldSize.x);
    float py = engine::Mathf::Clamp01((a_WorldPosition.y + gridWorldSize.y / 2) / gridWorldSize.y);
    // With a width of 10 and 10 columns, x = 2 gives 0.7 and column 6; x = 20 is clamped to 1 and
    // lands in the last column, 9.
    int x = engine::Mathf::RoundToInt(static_cast<float>(gridSizeX - 1) * px);
    int y = engine::Mathf::RoundToInt(static_cast<float>(gridSizeY - 1) * py);
    return At(x, y);
}

std::vector<Node*> Grid::GetNeighboringNodes(const Node* a_Node) const {
    std::vector<Node*> out;
    if (!a_Node) return out;
    // Sideways and vertical neighbours only. At drops those past the edge, so a corner cell of a
    // larger grid gets two; wall cells are included, and the caller has to check MyType.
    const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& o : offsets)
        if (Node* n = At(a_Node->gridX + o[0], a_Node->gridY + o[1])) out.push_back(n);
    return out;
}
