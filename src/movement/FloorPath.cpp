#include "movement/FloorPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/Physics2D.h"

namespace floorpath {
namespace {

// Cells at most this far from the child on each axis: far more than a room.
constexpr int kReach = 120;
// A turn costs as much as walking this many cells straight on.
constexpr int kTurnCost = 3;

struct Grid {
    int x0 = 0, y0 = 0, w = 0, h = 0;  // cell offsets from the child's cell
    std::vector<char> free;
    bool Inside(int x, int y) const { return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h; }
    size_t Index(int x, int y) const { return static_cast<size_t>((y - y0) * w + (x - x0)); }
};

engine::Rect Shifted(engine::Rect r, int x, int y) {
    r.x += static_cast<float>(x) * kCell;
    r.y += static_cast<float>(y) * kCell;
    return r;
}

}  // namespace

Way Find(const engine::Physics2D& physics, const engine::GameObject* self, engine::Rect feet,
         engine::Vector2 from, engine::Vector2 aim, const std::function<bool(engine::Rect)>& goal,
         const std::vector<engine::Rect>& avoid) {
    Way way;
    // The room is what its solids enclose: the grid spans their bounds.
    const float far = kReach * kCell;
    const auto solids =
        physics.SolidsIn({feet.x - far, feet.y - far, feet.width + 2 * far, feet.height + 2 * far}, self);
    if (solids.empty()) return way;
    float lox = solids[0].x, loy = solids[0].y, hix = lox, hiy = loy;
    for (const auto& s : solids) {
        lox = std::min(lox, s.x);
        loy = std::min(loy, s.y);
        hix = std::max(hix, s.x + s.width);
        hiy = std::max(hiy, s.y + s.height);
    }
    Grid g;
    auto cells = [](float d) { return static_cast<int>(std::floor(d / kCell)); };
    g.x0 = std::clamp(cells(lox - from.x), -kReach, 0);
    g.y0 = std::clamp(cells(loy - from.y), -kReach, 0);
    g.w = std::clamp(cells(hix - from.x) + 1, 1, kReach + 1) - g.x0;
    g.h = std::clamp(cells(hiy - from.y) + 1, 1, kReach + 1) - g.y0;
    g.free.assign(static_cast<size_t>(g.w * g.h), 0);
    // An area she stands in already is no longer one to keep out of.
    std::vector<engine::Rect> keepOut;
    for (const engine::Rect& r : avoid)
        if (!engine::Physics2D::OverlapsAny(feet, {r})) keepOut.push_back(r);
    for (int y = g.y0; y < g.y0 + g.h; ++y)
        for (int x = g.x0; x < g.x0 + g.w; ++x) {
            const engine::Rect at = Shifted(feet, x, y);
            g.free[g.Index(x, y)] =
                !engine::Physics2D::OverlapsAny(at, solids) &&
                (keepOut.empty() || !engine::Physics2D::OverlapsAny(at, keepOut) || goal(at));
        }
    g.free[g.Index(0, 0)] = 1;  // where she stands, whatever it touches

    // Cheapest ways from the child's cell, per cell and heading (0 none, then
    // right, left, up, down), a turn costing extra.
    constexpr int kDx[5] = {0, 1, -1, 0, 0}, kDy[5] = {0, 0, 0, 1, -1};
    const size_t states = g.free.size() * 5;
    std::vector<int> cost(states, std::numeric_limits<int>::max());
    std::vector<int> back(states, -1);
    using Entry = std::pair<int, int>;  // cost, state
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int start = static_cast<int>(g.Index(0, 0) * 5);
    cost[static_cast<size_t>(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, s] = open.top();
        open.pop();
        if (c != cost[static_cast<size_t>(s)]) continue;
        const int cell = s / 5, heading = s % 5;
        const int x = g.x0 + cell % g.w, y = g.y0 + cell / g.w;
        for (int d = 1; d <= 4; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (!g.Inside(nx, ny) || !g.free[g.Index(nx, ny)]) continue;
            const int next = static_cast<int>(g.Index(nx, ny) * 5) + d;
            const int nc = c + 1 + (heading != 0 && heading != d ? kTurnCost : 0);
            if (nc >= cost[static_cast<size_t>(next)]) continue;
            cost[static_cast<size_t>(next)] = nc;
            back[static_cast<size_t>(next)] = s;
            open.push({nc, next});
        }
    }

    // The end: the cheapest reachable cell the goal takes, else the reachable
    // cell nearest to the aim.
    int best = -1, bestCost = std::numeric_limits<int>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t s = 0; s < states; ++s) {
        if (cost[s] == std::numeric_limits<int>::max()) continue;
        const int cell = static_cast<int>(s / 5);
        const int x = g.x0 + cell % g.w, y = g.y0 + cell / g.w;
        if (goal(Shifted(feet, x, y))) {
            if (!way.reached || cost[s] < bestCost) {
                way.reached = true;
                best = static_cast<int>(s);
                bestCost = cost[s];
            }
        } else if (!way.reached) {
            const engine::Vector2 at{from.x + static_cast<float>(x) * kCell,
                                     from.y + static_cast<float>(y) * kCell};
            const float d = engine::Vector2::Distance(at, aim);
            if (d < bestDistance - 1e-4f || (d < bestDistance + 1e-4f && cost[s] < bestCost)) {
                best = static_cast<int>(s);
                bestDistance = d;
                bestCost = cost[s];
            }
        }
    }
    if (best < 0) return way;

    // Back from the end: a point wherever the heading changes.
    std::vector<engine::Vector2> reversed;
    int heading = -1;
    for (int s = best; s >= 0 && s != start; s = back[static_cast<size_t>(s)]) {
        const int cell = s / 5, h = s % 5;
        const int x = g.x0 + cell % g.w, y = g.y0 + cell / g.w;
        if (h != heading)
            reversed.push_back(
                {from.x + static_cast<float>(x) * kCell, from.y + static_cast<float>(y) * kCell});
        heading = h;
    }
    way.points.assign(reversed.rbegin(), reversed.rend());
    return way;
}

}  // namespace floorpath
