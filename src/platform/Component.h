#pragma once
// Components and the callbacks the engine calls on them.
//
// Order within one frame (Engine::Frame):
//   1. a requested scene load is carried out (old scene: disabled, destroyed;
//      new scene: created + enabled, object by object in hierarchy order)
//   2. Start          once, before the component's first Update
//   3. FixedUpdate    once per elapsed 0.02 s physics step (zero or more), each
//                     step followed by the 2D trigger exits, then enters
//   4. input systems  (UI pointer events: down, drag, up, click)
//   5. Update
//   6. routines due this frame, then delayed calls due this frame
//   7. animation systems
//   8. LateUpdate
//   9. deferred destruction, then drawing
// Objects are visited in hierarchy order: persistent objects first, then the
// open scene's roots, depth first, components in attachment order.
// Awake ("created") runs when the object is first active in the hierarchy;
// OnEnable/OnDisable follow the component's enabled flag and the object's
// activity. Inactive objects and disabled components get no per-frame calls.
// Deactivating an object stops its components' routines; disabling a component
// only stops its per-frame calls. Trigger callbacks reach every component on an
// active object, enabled or not.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace engine {

class Collider2D;
struct TypeInfo;

// The per-frame and application callbacks a component type overrides; the
// engine keeps one list per callback of the components that have it, so a
// frame never visits the others.
enum CallbackBits : std::uint8_t {
    kCallsStart = 1 << 0,
    kCallsFixedUpdate = 1 << 1,
    kCallsUpdate = 1 << 2,
    kCallsLateUpdate = 1 << 3,
    kCallsPause = 1 << 4,
    kCallsQuit = 1 << 5,
    kCallsAll = (1 << 6) - 1,
};

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform; }
    Engine& engine() const { return owner_->engine(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && IsAlive(); }

    // The registered type of this component, or nullptr for unregistered ones.
    const TypeInfo* Type() const;

    // Which callbacks the engine lists this component for (CallbacksOf<T>()
    // for components made by AddComponent or from scene data; all otherwise).
    std::uint8_t callbacks() const { return callbacks_; }
    void SetCallbacks(std::uint8_t bits) { callbacks_ = bits; }
    // Asks for the callbacks in `bits` again (on) or no longer (off) while the
    // component lives: a script with nothing to do each step can stop being
    // called, and is called again in its place among the others once it asks.
    void ListFor(std::uint8_t bits, bool on);

    // Callbacks ---------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Routines ----------------------------------------------------------
    RoutineHandle StartRoutine(Routine r, std::string name = {});
    void StopRoutine(RoutineHandle h);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Delayed calls of a registered operation by name ---------------------
    void Invoke(const std::string& method, double delaySeconds);
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;
    // Calls a registered operation now; false when this type has none by that name.
    bool CallMethod(std::string_view method);

    // Shortcuts to the object ------------------------------------------
    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner_->GetComponentInParent<T>();
    }
    bool CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and OnDisable not yet
    bool pendingDestroy_ = false;
    std::uint8_t callbacks_ = kCallsAll;
    std::uint32_t listedIn_ = 0;  // the engine's component lists this one is in, one bit each
    mutable const TypeInfo* type_ = nullptr;
    mutable bool typeLooked_ = false;
};

// Whether T (or a base between it and Component) overrides the callback: the
// address of an inherited member names the class that declares it. A
// callback T hides from outside is its own, so it counts as overridden.
#define ENGINE_OVERRIDES(T, name, ...)                                                    \
    [] {                                                                                  \
        if constexpr (requires { &T::name; })                                             \
            return !std::is_same_v<decltype(&T::name), void (Component::*)(__VA_ARGS__)>; \
        else                                                                              \
            return true;                                                                  \
    }()

template <class T>
constexpr std::uint8_t CallbacksOf() {
    std::uint8_t bits = 0;
    if (ENGINE_OVERRIDES(T, Start)) bits |= kCallsStart;
    if (ENGINE_OVERRIDES(T, FixedUpdate)) bits |= kCallsFixedUpdate;
    if (ENGINE_OVERRIDES(T, Update)) bits |= kCallsUpdate;
    if (ENGINE_OVERRIDES(T, LateUpdate)) bits |= kCallsLateUpdate;
    if (ENGINE_OVERRIDES(T, OnApplicationPause, bool)) bits |= kCallsPause;
    if (ENGINE_OVERRIDES(T, OnApplicationQuit)) bits |= kCallsQuit;
    return bits;
}
#undef ENGINE_OVERRIDES

}  // namespace engine
