/*
 * Keeps the object tree: converts between local and world space, moves objects between owners, and
 * decides which are active. A Transform stores only values relative to its parent, so world values
 * are worked out on demand by recursing through the owners' parents. Activity is cached instead,
 * so a change to a flag or parent must be followed by RefreshActive, which carries it down the
 * subtree. Changes are reported to the engine through EngineInternal, for its lists and for the
 * components' callbacks; dormant objects send no callbacks.
 */
#include "platform/GameObject.h"

#include <cassert>
#include <cmath>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/EngineInternal.h"

namespace engine {

namespace {
// Turns counterclockwise and leaves z alone: (1,0,0) by 90 degrees gives (0,1,0). The early return
// keeps unrotated values free of rounding.
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::PI / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Transform -----------------------------------------------------------------

Transform* Transform::parent() const {
    // Null for a root object, which ends the recursions below.
    return owner_->parent() ? &owner_->parent()->transform : nullptr;
}

// The order is scale, rotate, move, then the parent's turn. With scale 2, rotation 90 and position
// (5,0,0), local (1,0,0) becomes (2,0,0), (0,2,0) and finally (5,2,0). InverseTransformPoint must
// undo exactly these steps.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Vector3::Scale(local, localScale);
    p = RotateZ(p, localEulerAngles.z) + localPosition;
    if (auto* par = parent()) return par->TransformPoint(p);
    return p;
}

// Undoes TransformPoint from the root inwards, so the parent's inverse runs first. In the example
// there, (5,2,0) becomes (0,2,0), (2,0,0) and then (1,0,0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent() ? parent()->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition, -localEulerAngles.z);
    // An axis scaled to 0 has no inverse; it yields 0 so that no infinity or NaN gets into
    // positions.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

// localPosition is already in the parent's space, so the object's own scale and rotation play no
// part.
Vector3 Transform::position() const {
    if (auto* par = parent()) return par->TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent() ? parent()->InverseTransformPoint(world) : world;
}

// Multiplies the scales axis by axis up to the root and takes no account of rotations in between.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    if (auto* par = parent()) s = Vector3::Scale(s, par->lossyScale());
    return s;
}

// A plain sum that isn't wrapped: 270 under a parent at 180 gives 450.
float Transform::worldRotationZ() const {
    float r = localEulerAngles.z;
    if (auto* par = parent()) r += par->worldRotationZ();
    return r;
}

// Only the parents' share is subtracted: 90 wanted under a parent at 30 stores 60.
void Transform::SetWorldRotationZ(float degrees) {
    localEulerAngles.z = degrees - (parent() ? parent()->worldRotationZ() : 0.f);
}

Vector3 Transform::right() const {
    return RotateZ({1, 0, 0}, worldRotationZ());
}
Vector3 Transform::up() const {
    return RotateZ({0, 1, 0}, worldRotationZ());
}

// GameObject ------------------------------------------------------------------

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

GameObject::~GameObject() {
    MarkDead();
    // Children and components go first, so their Refs read empty before ours is reused.
    children_.clear();
    // Cleared by hand because members are destroyed in reverse order of declaration, which would
    // take the components before the children.
    components_.clear();
}

// An object waiting for destruction counts as inactive. If the result is unchanged the children's
// caches still hold, so the walk stops there; for example, switching off an object under an
// inactive parent touches nothing below it.
void GameObject::RefreshActive() {
    bool now = activeSelf_ && !pendingDestroy_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (listed_) EngineInternal(*engine_).NoteActivity(this);
    for (auto& ch : children_) ch->RefreshActive();
}

#ifndef NDEBUG
void GameObject::CheckActiveCache() const {
    bool walked = true;
    // The loop ends at the first inactive object, since one is enough to make the whole chain
    // inactive.
    for (const GameObject* o = this; o && walked; o = o->parent_)
        walked = o->activeSelf_ && !o->pendingDestroy_;
    assert(walked == activeInHierarchy_ && "an object's cached activity is out of step");
    (void)walked;
}
#endif

// Under an inactive parent only the own flag changes and no callbacks run; the flag takes effect
// when the parent becomes active.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool wasActive = activeInHierarchy();
    // Disabled callbacks go out before the flag changes, so they still see the object as active.
    // Enabling is the other way round, with flag and cache updated first.
    if (!value && wasActive && !dormant_) EngineInternal(*engine_).NotifyDisable(this);
    activeSelf_ = value;
    RefreshActive();
    if (value && activeInHierarchy() && !dormant_) EngineInternal(*engine_).NotifyAwakeAndEnable(this);
}

// The owner is set before the engine hears of the component, so its callbacks can reach their
// object. The raw pointer survives growth of the vector, which moves only the owning pointers.
Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (listed_) EngineInternal(*engine_).ListComponent(raw);
    if (!dormant_) EngineInternal(*engine_).NotifyComponentAdded(raw);
    return raw;
}

// The caller receives sole ownership, and dropping the result destroys the child with its subtree.
// Scene pointer and cached activity are left as they were, for SetParent to correct.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at newParent itself, so making an object its own parent is refused too. A cycle would
    // make the walks to the root endless. With asserts compiled out the call just returns.
    for (GameObject* p = newParent; p; p = p->parent_) {
        assert(p != this && "SetParent: an object cannot become its own descendant");
        if (p == this) return;
    }
    // Both values must be taken before the move, because they depend on the old parent.
    Vector3 worldPos = transform.position();
    bool wasActive = activeInHierarchy();
    // The lists follow the hierarchy's order: the subtree leaves them before
    // the move and joins them again at its new place.
    if (listed_) EngineInternal(*engine_).UnlistSubtree(this);
    // Holds the subtree between its two owners; until it is pushed into a new list, leaving the
    // function would destroy it.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->DetachChild(this);
    } else {
        auto& roots = scene_ ? scene_->roots : EngineInternal(*engine_).SceneFor(nullptr).roots;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == this) {
                owned = std::move(*it);
                roots.erase(it);
                break;
            }
    }
    assert(owned && "SetParent: object not owned by its scene or parent");
    if (!owned) {
        if (EngineInternal(*engine_).IsListedScene(scene_)) EngineInternal(*engine_).ListSubtree(this);
        return;
    }
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        scene_ = newParent->scene_;
    } else {
        Scene& s = EngineInternal(*engine_).SceneFor(nullptr);
        scene_ = &s;
        s.roots.push_back(std::move(owned));
    }
    // Keep every descendant's scene pointer in step.
    std::function<void(GameObject*)> fix = [&](GameObject* o) {
        for (auto& ch : o->children_) {
            ch->scene_ = scene_;
            fix(ch.get());
        }
    };
    fix(this);
    // Activity has to match the new parent before the subtree is listed and before the callbacks
    // are chosen below.
    RefreshActive();
    if (newParent ? newParent->listed_ : EngineInternal(*engine_).IsListedScene(scene_))
        EngineInternal(*engine_).ListSubtree(this);
    // Only the position is restored. Local rotation and scale are kept, so their world values
    // follow the new parent.
    if (worldPositionStays) transform.SetPosition(worldPos);
    bool nowActive = activeInHierarchy();
    // Callbacks come last, when the tree, scene and position are final. An object whose activity
    // is the same before and after the move gets none.
    if (!dormant_) {
        if (wasActive && !nowActive) {
            // Deactivated by the move: deliver disabled as if SetActive(false) had run.
            EngineInternal(*engine_).NotifyDisable(this);
        } else if (!wasActive && nowActive) {
            EngineInternal(*engine_).NotifyAwakeAndEnable(this);
        }
    }
}

// For "A/B" it looks for a child A and then searches that for "B". If the first A has no B, later
// children of the same name are tried. Objects waiting for destruction are skipped.
GameObject* GameObject::FindChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name != head || ch->pendingDestroy_) continue;
        if (slash == std::string_view::npos) return ch.get();
        if (auto* found = ch->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Matches the first name against the roots and leaves the rest to FindChild, again trying later
// roots of the same name. The list must hold no null pointers.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* r : roots) {
        if (r->name != head) continue;
        if (slash == std::string_view::npos) return r;
        if (auto* found = r->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Sibling names need not be unique, so looking this path up again may find another object with the
// same path.
std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace engine
