#pragma once
// A test's stand-in for the scene script a lower layer reaches through
// SceneHook (Interface::Current()): for the stand-in's life, Current()
// answers with `standIn` (which may be null: no such script in the scene),
// then the finder the game set is back.
#include "base/SceneHook.h"

namespace testing_support {

template <class Interface>
class HookStandIn {
public:
    explicit HookStandIn(Interface* standIn) : previous_(Interface::Swap(&Found)) { current_ = standIn; }
    ~HookStandIn() {
        Interface::Swap(previous_);
        current_ = nullptr;
    }
    HookStandIn(const HookStandIn&) = delete;
    HookStandIn& operator=(const HookStandIn&) = delete;
    void Set(Interface* standIn) { current_ = standIn; }

private:
    static Interface* Found() { return current_; }
    static inline Interface* current_ = nullptr;
    typename SceneHook<Interface>::Finder previous_;
};

}  // namespace testing_support
