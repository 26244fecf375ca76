#pragma once
// The scene-change runner of the scene manager: waits a second, frees unused
// resources and loads the scene numbered like the scene type.
#include "base/GameFramework.h"
#include "platform/Routine.h"

class GameScene : public GameFramework {
public:
    void StartChangeScene(SceneType eType_);
    engine::Routine WaitChangeScene(SceneType eType_);
};
