#pragma once
// How a lower layer reaches a scene script of a higher one without naming it.
// The lower layer declares a small interface deriving from SceneHook<Itself>;
// the higher layer's class implements it and, once at start-up, says where
// its class-wide Instance is found. Current() then answers exactly as that
// Instance does: empty before the script is created and after it is gone.
//
//     // lower layer                       // higher layer, in the class's source
//     class TutorialWalk                   const bool kFound = TutorialWalk::Find(
//         : public SceneHook<TutorialWalk>     [] { ... return TestTutoEvent::Instance.Get(); });
//     { virtual void StartTutoMove() = 0; };
template <class Interface>
class SceneHook {
public:
    using Finder = Interface* (*)();

    static Interface* Current() { return finder_ ? finder_() : nullptr; }
    // For a static initializer in the implementing class's source file.
    static bool Find(Finder finder) {
        finder_ = finder;
        return true;
    }
    // Puts another finder in its place and gives back the one it had: how a
    // test sets a stand-in there (tests/support/HookStandIn.h).
    static Finder Swap(Finder finder) {
        Finder previous = finder_;
        finder_ = finder;
        return previous;
    }

protected:
    ~SceneHook() = default;

private:
    static inline Finder finder_ = nullptr;
};
