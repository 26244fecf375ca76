#pragma once
// The start scene's script: initializes the framework (which makes the
// "Player" object persistent) and opens episode 1 on request.
#include "base/GameFramework.h"

class SceneStart : public GameFramework {
public:
    static constexpr int kEpisode1Scene = 2;

    void Awake() override;
    // Bound to the title's start control.
    void StartScene();
};
