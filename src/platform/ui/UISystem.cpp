#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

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
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

void CollectGraphics(GameObject* o, std::vector<Graphic*>& out) {
    if (!o->activeSelf()) return;
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
    for (auto& child : o->children())
        if (!child->GetComponent<Canvas>()) CollectGraphics(child.get(), out);
}

}  // namespace

GameObject* UIHit::object() const { return graphic ? graphic->gameObject() : nullptr; }

UISystem::UISystem(Engine& engine) : engine_(engine) {
    inputSystem_ = engine_.AddSystem(Engine::Phase::Input, [this] { ProcessPointers(); });
    overlay_ = AddOverlayPass(engine_, kOverlayOrder, [this](Painter& p) { Draw(p); });
    engine_.uiLocator = [this](std::string_view path) { return Locate(path); };
}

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

std::shared_ptr<UISystem> UISystem::Acquire(Engine& engine) {
    auto& slot = Systems()[&engine];
    if (auto live = slot.lock()) return live;
    auto sys = std::make_shared<UISystem>(engine);
    slot = sys;
    return sys;
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<Graphic*> UISystem::GraphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> out;
    GameObject* root = canvas.gameObject();
    if (!root->activeInHierarchy()) return out;
    for (auto& c : root->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
    for (auto& child : root->children())
        if (!child->GetComponent<Canvas>()) CollectGraphics(child.get(), out);
    return out;
}

UIHit UISystem::Raycast(Vector2 screen) const {
    auto canvases = Canvases();
    for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
        auto graphics = GraphicsOf(**ci);
        for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
            Graphic* g = *gi;
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->Contains(screen)) return {g, *ci};
        }
    }
    return {};
}

bool UISystem::PointerOverUI(int fingerId) const {
    for (const Touch& t : engine_.input().touches())
        if (t.fingerId == fingerId) return static_cast<bool>(Raycast(t.position));
    return false;
}

bool UISystem::TouchTakenByUI(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it != fingers_.end() && it->second.onUI;
}

std::optional<Vector2> UISystem::Locate(std::string_view path) const {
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

void UISystem::SetFocus(InputField* field) { focused_ = field; }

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
    std::erase_if(fingers_, [](const auto& kv) { return kv.second.released; });
    const std::vector<Touch> touches = engine_.input().touches();
    for (const Touch& t : touches) {
        auto it = fingers_.find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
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
        bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (!present) Release(f, f.lastPos, false);
    }
}

void UISystem::Press(int id, Vector2 pos) {
    Finger& f = fingers_[id];
    f = Finger{};
    f.id = id;
    f.pressPos = f.lastPos = pos;
    UIHit hit = Raycast(pos);
    GameObject* hitObj = hit.object();
    f.onUI = static_cast<bool>(hit);
    f.pressHit = hitObj;
    if (hit.canvas) f.camera = hit.canvas->worldCamera.Get();
    GameObject* downOwner = FindOwner<PointerDownHandler>(hitObj);
    f.press = downOwner ? downOwner : FindOwner<PointerClickHandler>(hitObj);
    f.drag = FindOwner<DragHandler>(hitObj);
    PointerEvent e = MakeEvent(f, pos, {}, hitObj);
    Execute<PointerDownHandler>(downOwner, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void UISystem::Move(Finger& f, Vector2 pos) {
    if (f.released) return;
    Vector2 delta = pos - f.lastPos;
    f.lastPos = pos;
    if (!f.drag) return;
    GameObject* hitObj = Raycast(pos).object();
    if (!f.dragging && Vector2::Distance(pos, f.pressPos) >= dragThreshold) {
        f.dragging = true;
        // A drag that another object takes ends the press: no click follows.
        if (f.press && f.press != f.drag) {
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
    f.released = true;
    Vector2 delta = pos - f.lastPos;
    f.lastPos = pos;
    GameObject* hitObj = Raycast(pos).object();
    PointerEvent e = MakeEvent(f, pos, delta, hitObj);
    if (GameObject* press = f.press.Get()) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        if (click && FindOwner<PointerClickHandler>(hitObj) == press)
            Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (f.dragging)
        Execute<EndDragHandler>(f.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

// Drawing ----------------------------------------------------------------------------

void UISystem::Draw(Painter& painter) const {
    for (Canvas* c : Canvases())
        for (Graphic* g : GraphicsOf(*c)) {
            if (!g->isActiveAndEnabled()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            UIFrame f = rt->Frame();
            g->Draw(painter, f.rect, f.scale);
        }
}

// Shortcuts --------------------------------------------------------------------------

namespace ui {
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
