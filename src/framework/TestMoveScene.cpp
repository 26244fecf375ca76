#include "framework/TestMoveScene.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

void TestMoveScene::ChangeToOther() {
    // FADE SEAM: once the fade controller exists this becomes
    //   if (BlindAnimation::Instance) { BlindAnimation::Instance->StartDark(ChangeNum, true); return; }
    // and the direct load below stays as the path for scenes without a fade.
    engine().LoadScene(ChangeNum);
}

ENGINE_REGISTER(TestMoveScene, GameFramework, .Field("ChangeNum", &TestMoveScene::ChangeNum)
                                                  .Method("ChangeToOther", &TestMoveScene::ChangeToOther))
