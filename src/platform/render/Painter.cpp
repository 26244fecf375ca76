#include "platform/render/Painter.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/Engine.h"

namespace engine {

namespace {
struct Pass {
    OverlayId id;
    int order;
    std::function<void(Painter&)> fn;
};
struct EnginePasses {
    std::vector<Pass> passes;
};
std::map<const Engine*, EnginePasses>& Passes() {
    static std::map<const Engine*, EnginePasses> p;
    return p;
}
OverlayId g_next = 1;

// Lives inside one of the engine's systems, so it goes when the engine goes and
// takes the engine's passes with it: a later engine at the same address must
// not inherit passes that point into destroyed objects.
class Forget {
public:
    explicit Forget(const Engine* e) : engine_(e) {}
    Forget(const Forget&) = delete;
    Forget& operator=(const Forget&) = delete;
    ~Forget() { Passes().erase(engine_); }

private:
    const Engine* engine_;
};
}  // namespace

OverlayId AddOverlayPass(Engine& engine, int order, std::function<void(Painter&)> pass) {
    auto [it, fresh] = Passes().try_emplace(&engine);
    if (fresh) {
        auto forget = std::make_shared<Forget>(&engine);
        engine.AddSystem(Engine::Phase::UnloadAssets, [forget] {});
    }
    auto& v = it->second.passes;
    v.push_back({g_next, order, std::move(pass)});
    std::stable_sort(v.begin(), v.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return g_next++;
}

void RemoveOverlayPass(Engine& engine, OverlayId id) {
    auto it = Passes().find(&engine);
    if (it == Passes().end()) return;
    auto& v = it->second.passes;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Pass& p) { return p.id == id; }), v.end());
}

void DrawOverlayPasses(Engine& engine, Painter& painter) {
    auto it = Passes().find(&engine);
    if (it == Passes().end()) return;
    auto copy = it->second.passes;  // a pass may add or remove passes
    for (auto& p : copy) p.fn(painter);
}

}  // namespace engine
