#pragma once
// The calls the engine's own parts make on one another as objects are built,
// activated, moved and destroyed: the callback lists, the lifecycle notices
// and the scene loader's dormant building. Engine and GameObject keep these
// private and open them here alone; the game's layers never include this
// header (scripts/check_layers.py refuses it).
#include <memory>
#include <utility>

#include "platform/Engine.h"

namespace engine {

class EngineInternal {
public:
    explicit EngineInternal(Engine& engine) : e_(engine) {}

    bool IsListedScene(const Scene* s) const { return e_.IsListedScene(s); }
    void ListComponent(Component* c) { e_.ListComponent(c); }
    void ListSubtree(GameObject* root) { e_.ListSubtree(root); }
    void UnlistSubtree(GameObject* root) { e_.UnlistSubtree(root); }
    void NoteActivity(GameObject* obj) { e_.NoteActivity(obj); }
    void NotifyAwakeAndEnable(GameObject* obj) { e_.NotifyAwakeAndEnable(obj); }
    void NotifyDisable(GameObject* obj) { e_.NotifyDisable(obj); }
    void NotifyComponentAdded(Component* c) { e_.NotifyComponentAdded(c); }
    void NotifyComponentEnabled(Component* c, bool enabled) { e_.NotifyComponentEnabled(c, enabled); }
    Scene& SceneFor(GameObject* parent) { return e_.SceneFor(parent); }
    RoutineScheduler& routines() { return e_.routines(); }

    // The scene loader builds objects without running callbacks: dormant
    // until the engine adopts them, activity and children set directly.
    static void SetDormant(GameObject& obj, bool dormant) { obj.dormant_ = dormant; }
    static void SetActiveSelf(GameObject& obj, bool active) {
        obj.activeSelf_ = active;
        obj.RefreshActive();
    }
    static void AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        child->parent_ = &parent;
        parent.children_.push_back(std::move(child));
        parent.children_.back()->RefreshActive();
    }

private:
    Engine& e_;
};

}  // namespace engine
