#pragma once
// Ref<T>: a non-owning handle to an engine object or component that reads as
// empty once its target has been destroyed (also across scene loads).
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
// One per live engine object; the owner clears `alive` when it is destroyed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Anything a Ref can point at derives from Trackable.
class Trackable {
public:
    Trackable() : life_(std::make_shared<detail::Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { life_->alive = false; }

    const std::shared_ptr<detail::Liveness>& Life() const { return life_; }
    // True until the engine has destroyed this object.
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Liveness> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}   // NOLINT: lets scripts write `x = nullptr`
    Ref(T* p) { Reset(p); }  // NOLINT: scripts assign raw engine pointers freely
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT
        Reset(o.Get());
    }

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            life_ = static_cast<const Trackable*>(p)->Life();
        } else {
            life_.reset();
        }
    }

    // Casts to a derived or related type; empty when the target is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

template <class T>
bool IsLive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace engine
