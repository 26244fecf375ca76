/*
 * Builds one frame's draw list from the engine's live Renderer2D components. SortRenderers filters
 * and orders them, and BuildWorldDrawList first sets up the view from the camera, then lets each
 * renderer append its own draws through Collect. SortedRenderers exposes the same order without
 * drawing.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"

namespace engine {

namespace {
struct SortEntry {
    int layer;
    int order;
    Renderer2D* r;
};

// The drawn renderers back to front into `entries` (kept from frame to frame).
void SortRenderers(Engine& engine, std::vector<SortEntry>& entries) {
    const RenderSettings& settings = RenderSettingsFor(engine.assetsPath());
    entries.clear();
    for (Component* c : engine.ComponentsOf<Renderer2D>()) {
        if (!c->enabled() || !c->gameObject()->activeInHierarchy() || !c->IsAlive()) continue;
        auto* r = static_cast<Renderer2D*>(c);
        entries.push_back({settings.SortingLayerIndex(r->sortingLayerName), r->sortingOrder, r});
    }
    auto before = [](const SortEntry& a, const SortEntry& b) {
        // Layer decides first: layer 0 with order 5 is drawn before layer 1 with order -3. Full
        // ties compare equal, so the stable sort leaves them in ComponentsOf order.
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    };
    // Frame after frame the order is the same: already in order, a stable sort changes nothing.
    if (!std::is_sorted(entries.begin(), entries.end(), before))
        std::stable_sort(entries.begin(), entries.end(), before);
}
}  // namespace

std::vector<Renderer2D*> SortedRenderers(Engine& engine) {
    std::vector<SortEntry> entries;
    SortRenderers(engine, entries);
    std::vector<Renderer2D*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.r);
    return out;
}

void BuildWorldDrawList(Engine& engine, Vector2 targetSize, DrawList& out) {
    out.Clear();
    Camera* cam = Camera::Rendering();
    // The list is already cleared, so without a camera of this engine it stays empty.
    if (!cam || &cam->engine() != &engine) return;
    out.hasCamera = true;
    out.background = cam->backgroundColor;
    Vector3 c = cam->transform().position();
    out.view.center = {c.x, c.y};
    out.view.targetSize = targetSize;
    // orthographicSize is half the visible height: a target 180 pixels high with size 5 gives 180
    // / 10 = 18 pixels per unit. A size of zero or less gives 0, and the list then keeps its
    // background but gets no sprites.
    out.view.pixelsPerUnit = cam->orthographicSize > 0 ? targetSize.y / (2 * cam->orthographicSize) : 0;
    if (out.view.pixelsPerUnit <= 0) return;
    static std::vector<SortEntry> entries;  // one thread draws
    SortRenderers(engine, entries);
    for (const SortEntry& e : entries) e.r->Collect(out, out.view);
}

}  // namespace engine
