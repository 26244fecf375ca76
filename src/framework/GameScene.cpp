/*
 * Runs a scene change as a coroutine, so the game keeps drawing frames while it waits and loads.
 */
#include "framework/GameScene.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

void GameScene::StartChangeScene(SceneType eType_) {
    engine().PrefetchScene(ToInt(eType_));  // read during the wait below
    StartRoutine(WaitChangeScene(eType_), "WaitChangeScene");
}

engine::Routine GameScene::WaitChangeScene(SceneType eType_) {
    co_await engine::WaitForSeconds(1.0);
    engine().UnloadUnusedAssets();
    // The loop yields once per frame until the load reports that it is done.
    auto load = engine().LoadSceneAsync(ToInt(eType_));
    while (!load->isDone) co_await engine::NextFrame();
}

ENGINE_REGISTER(GameScene, GameFramework)
