#pragma once
// The way across a room's floor for a walk the player taps: the floor is cut
// into small cells round where the child stands, a cell is free when her
// feet fit there without touching anything solid, and the way goes from cell
// to cell along the four axes with as few turns as it can.
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace engine {
class GameObject;
class Physics2D;
}  // namespace engine

namespace floorpath {

// The side of a cell, in world units.
inline constexpr float kCell = 0.25f;

struct Way {
    // Where the child stands at each turn and at the end (her position, not
    // her feet), the start left out; empty when she is there already.
    std::vector<engine::Vector2> points;
    // The way ends where asked; otherwise as near to it as the floor allows.
    bool reached = false;
};

// `feet`: the bounds of the child's feet where she stands at `from`.
// `goal`: whether feet at these bounds are where the walk should end; when no
// free cell meets it, the way ends on the cell nearest to `aim`.
// `avoid`: areas the feet must not touch on the way (a door that would open
// as she passes), unless the goal takes them or she stands in them already.
Way Find(const engine::Physics2D& physics, const engine::GameObject* self, engine::Rect feet,
         engine::Vector2 from, engine::Vector2 aim, const std::function<bool(engine::Rect)>& goal,
         const std::vector<engine::Rect>& avoid = {});

}  // namespace floorpath
