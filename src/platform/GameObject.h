#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform, an ordered
// list of children and the components attached to it. Parents own children;
// scenes own root objects; everything else holds a Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;

template <class T>
constexpr std::uint8_t CallbacksOf();  // Component.h

// Position, rotation (degrees about each axis; the 2D game turns only about z)
// and scale relative to the parent.
class Transform {
public:
    Vector3 localPosition{};
    Vector3 localEulerAngles{};
    Vector3 localScale{1, 1, 1};

    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 position() const;  // world position
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float worldRotationZ() const;  // degrees
    void SetWorldRotationZ(float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // The object's local x and y axes in world space, length one.
    Vector3 right() const;
    Vector3 up() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }

private:
    GameObject* owner_;
};

class GameObject : public Trackable {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as objects are activated, moved and destroyed.
    bool activeInHierarchy() const {
        CheckActiveCache();
        return activeInHierarchy_;
    }
    // Activating runs the created (first time) and enabled callbacks of the
    // subtree's components; deactivating runs disabled and stops their routines.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Moves this object under `newParent` (nullptr: to the root of its scene).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Finds a descendant by a "A/B/C" path of names.
    GameObject* FindChild(std::string_view path) const;
    // "Root/Child/Grandchild"
    std::string Path() const;

    // Components --------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->SetCallbacks(CallbacksOf<T>());
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && static_cast<const Trackable*>(t)->IsAlive())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Engine;
    friend class EngineInternal;
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    // Recomputes the cached activity from the own flags and the parent's,
    // and passes a change on to the children.
    void RefreshActive();
    // Debug builds compare the cached activity with a walk to the root.
    void CheckActiveCache() const;

    Engine* engine_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    // In the open or the persistent scene, so its components are in the engine's lists.
    bool listed_ = false;
    // While a scene is being built no callbacks run; the loader enables it at the end.
    bool dormant_ = false;
};

// The object at an "A/B/C" path whose first name is one of `roots`.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path);

#ifdef NDEBUG
inline void GameObject::CheckActiveCache() const {}
#endif

}  // namespace engine
