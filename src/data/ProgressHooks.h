#pragma once
// What the player progress asks of the scene's scripts, which live in the
// layers above it: start the scripted tutorial walk, and bring the screen
// controls back once it is over.
#include "base/SceneHook.h"

// The tutorial walk (TestTutoEvent).
class TutorialWalk : public SceneHook<TutorialWalk> {
public:
    virtual void StartTutoMove() = 0;

protected:
    ~TutorialWalk() = default;
};

// The fade overlay (BlindAnimation).
class ScreenFade : public SceneHook<ScreenFade> {
public:
    virtual void ActiveUI() = 0;

protected:
    ~ScreenFade() = default;
};
