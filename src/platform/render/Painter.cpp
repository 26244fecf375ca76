#include "platform/render/Painter.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {
struct Pass {
    OverlayId id;
    int order;
    std::function<void(Painter&)> fn;
};
std::map<const Engine*, std::vector<Pass>>& Passes() {
    static std::map<const Engine*, std::vector<Pass>> p;
    return p;
}
OverlayId g_next = 1;
}  // namespace

OverlayId AddOverlayPass(Engine& engine, int order, std::function<void(Painter&)> pass) {
    auto& v = Passes()[&engine];
    v.push_back({g_next, order, std::move(pass)});
    std::stable_sort(v.begin(), v.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return g_next++;
}

void RemoveOverlayPass(Engine& engine, OverlayId id) {
    auto it = Passes().find(&engine);
    if (it == Passes().end()) return;
    auto& v = it->second;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Pass& p) { return p.id == id; }), v.end());
    if (v.empty()) Passes().erase(it);
}

void DrawOverlayPasses(Engine& engine, Painter& painter) {
    auto it = Passes().find(&engine);
    if (it == Passes().end()) return;
    auto copy = it->second;  // a pass may add or remove passes
    for (auto& p : copy) p.fn(painter);
}

}  // namespace engine
