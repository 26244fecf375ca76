/*
 * Turns touches into pointer events on laid-out canvases, and draws those canvases. Both jobs use
 * a list of placed graphics, bottom first: drawing walks it forwards and hit testing backwards, so
 * what shows on top is what gets hit. ProcessPointers settles one layout per input pass and runs
 * the touches through Press, Move and Release against it, with each gesture's state held in
 * fingers_ between passes. Draw lays out afresh and leaves its result for the next input pass,
 * which takes it if no callback ran and the screen size is unchanged.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIKinds.h"

namespace engine {

namespace {

// Weak pointers, so this table finds a system without keeping it alive; Acquire fills a slot and
// the destructor erases it.
std::map<const Engine*, std::weak_ptr<UISystem>>& Systems() {
    static std::map<const Engine*, std::weak_ptr<UISystem>> s;
    return s;
}

// The nearest object from `from` up through its parents with an active handler of kind H.
template <class H>
GameObject* FindOwner(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Every active handler of kind H on `target`; one may disable or destroy another.
template <class H, class F>
void Execute(GameObject* target, F&& call) {
    // A null target is accepted, so callers can pass on an owner that was not found or has since
    // gone.
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return;
    // Collected before the first call, because a handler may change the component list being
    // walked; each one is then checked again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

// Lays out `o` inside `parent` and lists its graphics, then its children's.
void Place(GameObject* o, const UIFrame& parent, bool parentIsFrame, std::vector<PlacedGraphic>& out) {
    // Checking the object's own flag is enough: the walk starts at an active canvas and stops at
    // the first inactive object on the way down.
    if (!o->activeSelf()) return;
    RectTransform* rt = nullptr;
    // This loop must finish before anything is laid out or listed, since a canvas may come after
    // the rect or a graphic among the components.
    for (auto& c : o->components()) {
        uikind::Kind k = uikind::Of(c.get());
        if (k.canvas) return;  // a nested canvas is a layer of its own
        if (!rt && k.rect) rt = static_cast<RectTransform*>(c.get());
    }
    // An object without a RectTransform hands its parent's frame down unchanged, but its children
    // are told that their parent is no frame, and its own graphics are listed with hasRect false.
    UIFrame frame = rt ? rt->LayoutIn(parent, parentIsFrame) : parent;
    for (auto& c : o->components())
        if (Graphic* g = uikind::AsGraphic(c.get())) out.push_back({g, frame, rt != nullptr});
    for (auto& child : o->children()) Place(child.get(), frame, rt != nullptr, out);
}

}  // namespace

GameObject* UIHit::object() const {
    return graphic ? graphic->gameObject() : nullptr;
}

UISystem::UISystem(Engine& engine) : engine_(engine) {
    inputSystem_ = engine_.AddSystem(Engine::Phase::Input, [this] { ProcessPointers(); });
    overlay_ = AddOverlayPass(engine_, kOverlayOrder, [this](Painter& p) { Draw(p); });
    engine_.uiLocator = [this](std::string_view path) { return Locate(path); };
}

// Both callbacks and the locator capture `this`, so they have to be unhooked here. The table entry
// is erased only if expired, which spares a slot that already holds a live successor.
UISystem::~UISystem() {
    engine_.RemoveSystem(inputSystem_);
    RemoveOverlayPass(engine_, overlay_);
    engine_.uiLocator = nullptr;
    auto it = Systems().find(&engine_);
    if (it != Systems().end() && it->second.expired()) Systems().erase(it);
}

UISystem* UISystem::Find(const Engine& engine) {
    auto it = Systems().find(&engine);
    if (it == Systems().end()) return nullptr;
    return it->second.lock().get();
}

// Creation goes through make_shared because ProcessPointers calls shared_from_this, which needs a
// shared owner. The slot is weak, so the caller must hold the result.
std::shared_ptr<UISystem> UISystem::Acquire(Engine& engine) {
    auto& slot = Systems()[&engine];
    if (auto live = slot.lock()) return live;
    auto sys = std::make_shared<UISystem>(engine);
    slot = sys;
    return sys;
}

void UISystem::Register(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c == canvas) return;
    canvases_.emplace_back(canvas);
}

namespace {
// Where an object stands in the hierarchy: persistent roots first, then the
// open scene's, then child indices down to it.
std::vector<size_t> HierarchyKey(const GameObject* o, const std::vector<GameObject*>& roots) {
    // Built from the object upwards, then reversed: child 3 of child 0 of root 2 gives {2, 0, 3}.
    // Keys compare element by element, so a parent {2} sorts before its descendants, and a root
    // absent from `roots` sorts after the listed ones.
    std::vector<size_t> key;
    for (; o->parent(); o = o->parent()) {
        const auto& siblings = o->parent()->children();
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == o) key.push_back(i);
    }
    key.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

std::vector<Canvas*> UISystem::Canvases() const {
    // Destroyed canvases are dropped here first, which is why the loop below can use Get() without
    // a null check.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    struct Entry {
        Canvas* canvas;
        std::vector<size_t> key;
    };
    std::vector<Entry> live;
    std::vector<GameObject*> roots;
    for (auto& r : canvases_) {
        Canvas* c = r.Get();
        if (!c->isActiveAndEnabled()) continue;
        if (roots.empty()) roots = engine_.Roots();
        live.push_back({c, HierarchyKey(c->gameObject(), roots)});
    }
    std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(live.size());
    for (auto& e : live) out.push_back(e.canvas);
    return out;
}

std::vector<CanvasLayer> UISystem::LayOut() const {
    std::vector<CanvasLayer> layers;
    for (Canvas* c : Canvases()) {
        CanvasLayer layer;
        layer.canvas = c;
        GameObject* root = c->gameObject();
        UIFrame frame = c->Frame();
        // Called for its effect on the root's own Transform; the result is unused, as the root's
        // graphics take the canvas's frame.
        if (auto* rt = root->GetComponent<RectTransform>()) rt->Frame();
        for (auto& comp : root->components())
            if (Graphic* g = uikind::AsGraphic(comp.get())) layer.graphics.push_back({g, frame, true});
        for (auto& child : root->children()) Place(child.get(), frame, true, layer.graphics);
        layers.push_back(std::move(layer));
    }
    return layers;
}

UIHit UISystem::RaycastIn(const std::vector<CanvasLayer>& layers, Vector2 screen) {
    for (auto li = layers.rbegin(); li != layers.rend(); ++li)
        for (auto gi = li->graphics.rbegin(); gi != li->graphics.rend(); ++gi) {
            // The layout may be older than the handlers that have run since, so a graphic may be
            // gone or disabled by now even though it is still listed.
            Graphic* g = gi->graphic.Get();
            if (g && gi->hasRect && g->raycastTarget && gi->frame.rect.Contains(screen) &&
                g->isActiveAndEnabled())
                return {g, li->canvas.Get()};
        }
    return {};
}

UIHit UISystem::Raycast(Vector2 screen) const {
    return RaycastIn(LayOut(), screen);
}

// Within a pass, hits are tested against the settled layout, so an element moved by a handler is
// still hit at its old place until a later layout.
UIHit UISystem::PassRaycast(Vector2 screen) const {
    return inPass_ ? RaycastIn(passLayers_, screen) : Raycast(screen);
}

bool UISystem::PointerOverUI(int fingerId) const {
    for (const Touch& t : engine_.input().touches())
        if (t.fingerId == fingerId) return static_cast<bool>(Raycast(t.position));
    return false;
}

// Reads the state stored at the press, not the current position. A released finger stays in the
// map until the next input pass, so the answer holds for the rest of its last frame.
bool UISystem::TouchTakenByUI(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it != fingers_.end() && it->second.onUI;
}

std::optional<Vector2> UISystem::Locate(std::string_view path) const {
    // The string is tried as a path first, then as a name for Find.
    GameObject* o = engine_.FindByPath(path);
    if (!o) o = engine_.Find(path);
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    Canvas* c = rt->canvas();
    if (!c || !c->isActiveAndEnabled()) return std::nullopt;
    Rect r = rt->ScreenRect();
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
}

void UISystem::SetFocus(InputField* field) {
    focused_ = field;
}

// Pointer events ---------------------------------------------------------------------

PointerEvent UISystem::MakeEvent(const Finger& f, Vector2 pos, Vector2 delta, GameObject* hit) const {
    PointerEvent e;
    e.fingerId = f.id;
    e.position = pos;
    e.delta = delta;
    e.pressPosition = f.pressPos;
    e.hitObject = hit;
    e.pressHit = f.pressHit.Get();
    e.pointerPress = f.press.Get();
    e.pointerDrag = f.drag.Get();
    e.pressCamera = f.camera.Get();
    e.dragging = f.dragging;
    return e;
}

void UISystem::ProcessPointers() {
    auto keepAlive = shared_from_this();  // a handler may destroy the last canvas
    // Fingers released in the previous pass are dropped only now, so TouchTakenByUI could still
    // answer for them until this point.
    std::erase_if(fingers_, [](const auto& kv) { return kv.second.released; });
    const std::vector<Touch> touches = engine_.input().touches();
    // Laid out every frame, touched or not, so UI Transforms (and colliders on
    // them) are in step before the frame's scripts run; when no script has run
    // since the last drawing laid it out, that layout still stands (laying out
    // again writes the same places) and is taken as it is.
    if (drawnKept_ && engine_.callbacksRun() == drawnCalls_ &&
        engine_.display().screenWidth() == drawnWidth_ && engine_.display().screenHeight() == drawnHeight_)
        passLayers_ = std::move(drawnLayers_);
    else
        passLayers_ = LayOut();
    // A kept layout serves one input pass at most; the next Draw has to make another.
    drawnKept_ = false;
    drawnLayers_.clear();
    inPass_ = true;
    for (const Touch& t : touches) {
        auto it = fingers_.find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                // A second Began for a known finger means its end was never seen: the old gesture
                // is closed without a click before Press resets the entry.
                if (it != fingers_.end()) Release(it->second, t.position, false);
                Press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                if (it != fingers_.end()) Move(it->second, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it != fingers_.end()) Release(it->second, t.position, t.phase == TouchPhase::Ended);
                break;
        }
    }
    // A finger that vanished without an Ended phase gives up its press.
    for (auto& [fingerId, f] : fingers_) {
        if (f.released) continue;
        const int id = fingerId;  // clang 14 cannot capture a structured binding
        bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (!present) Release(f, f.lastPos, false);
    }
    inPass_ = false;
    passLayers_.clear();
}

void UISystem::Press(int id, Vector2 pos) {
    Finger& f = fingers_[id];
    f = Finger{};
    f.id = id;
    f.pressPos = f.lastPos = pos;
    UIHit hit = PassRaycast(pos);
    GameObject* hitObj = hit.object();
    // Any raycast target claims the touch, even when no handler is found on it or above it.
    f.onUI = static_cast<bool>(hit);
    f.pressHit = hitObj;
    if (hit.canvas) f.camera = hit.canvas->worldCamera.Get();
    // A down handler anywhere up the chain takes the press ahead of a nearer click handler; the
    // click handler is looked for only when there is none.
    GameObject* downOwner = FindOwner<PointerDownHandler>(hitObj);
    f.press = downOwner ? downOwner : FindOwner<PointerClickHandler>(hitObj);
    f.drag = FindOwner<DragHandler>(hitObj);
    PointerEvent e = MakeEvent(f, pos, {}, hitObj);
    Execute<PointerDownHandler>(downOwner, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void UISystem::Move(Finger& f, Vector2 pos) {
    if (f.released) return;
    Vector2 delta = pos - f.lastPos;
    // Updated before the early return below, so the next delta is measured from this position
    // whether or not there is anything to drag.
    f.lastPos = pos;
    if (!f.drag) return;
    GameObject* hitObj = PassRaycast(pos).object();
    // Measured from the press point, not per step. With a threshold of 5 and a press at (100,
    // 100), (103, 103) is about 4.2 away and does nothing, while (104, 103) is exactly 5 and
    // begins the drag. That same move then also sends OnDrag.
    if (!f.dragging && Vector2::Distance(pos, f.pressPos) >= dragThreshold) {
        f.dragging = true;
        // A drag that another object takes ends the press: no click follows.
        if (f.press && f.press != f.drag) {
            // Built before f.press is cleared, so the up event still names the pressed object; the
            // begin event below no longer does.
            PointerEvent up = MakeEvent(f, pos, delta, hitObj);
            GameObject* press = f.press.Get();
            f.press = nullptr;
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(up); });
        }
        PointerEvent begin = MakeEvent(f, pos, delta, hitObj);
        Execute<BeginDragHandler>(f.drag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    if (f.dragging) {
        PointerEvent e = MakeEvent(f, pos, delta, hitObj);
        Execute<DragHandler>(f.drag.Get(), [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void UISystem::Release(Finger& f, Vector2 pos, bool click) {
    if (f.released) return;
    // Set before any handler runs, so a further Move or Release on this finger returns at once.
    f.released = true;
    Vector2 delta = pos - f.lastPos;
    f.lastPos = pos;
    GameObject* hitObj = PassRaycast(pos).object();
    PointerEvent e = MakeEvent(f, pos, delta, hitObj);
    if (GameObject* press = f.press.Get()) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        // A click needs the nearest click handler under the release point to be the pressed
        // object: letting go over a button's child label counts, sliding off the button does not.
        if (click && FindOwner<PointerClickHandler>(hitObj) == press)
            Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (f.dragging) Execute<EndDragHandler>(f.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

// Drawing ----------------------------------------------------------------------------

void UISystem::Draw(Painter& painter) const {
    std::vector<CanvasLayer> layers = LayOut();
    // Read before the first graphic draws and compared again at the end: if drawing ran a
    // callback, the counts differ and this layout is not kept.
    const std::uint64_t calls = engine_.callbacksRun();
    for (const CanvasLayer& layer : layers)
        for (const PlacedGraphic& pg : layer.graphics) {
            Graphic* g = pg.graphic.Get();
            if (!g || !g->isActiveAndEnabled()) continue;
            if (!pg.hasRect) {
                g->ReportMissingRect();
                continue;
            }
            g->Draw(painter, pg.frame.rect, pg.frame.scale);
        }
    drawnLayers_ = std::move(layers);
    drawnCalls_ = calls;
    drawnWidth_ = engine_.display().screenWidth();
    drawnHeight_ = engine_.display().screenHeight();
    drawnKept_ = calls == engine_.callbacksRun();  // drawing called no script
}

// Shortcuts --------------------------------------------------------------------------

namespace ui {
// Asks where the finger is now, while TouchTakenByUI asks where it went down: a finger that starts
// on the world and slides onto a button gives true here and false there. With no UI, both are
// false.
bool PointerOverUI(int fingerId) {
    auto* s = UISystem::Find(Engine::Current());
    return s && s->PointerOverUI(fingerId);
}
bool TouchTakenByUI(int fingerId) {
    auto* s = UISystem::Find(Engine::Current());
    return s && s->TouchTakenByUI(fingerId);
}
bool ScreenPointOverUI(Vector2 screen) {
    auto* s = UISystem::Find(Engine::Current());
    return s && static_cast<bool>(s->Raycast(screen));
}
}  // namespace ui

}  // namespace engine
