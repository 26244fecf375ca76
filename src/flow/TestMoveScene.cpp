/*
 * Opens scene number ChangeNum, handing the change to the fade overlay when the scene has one.
 */
#include "flow/TestMoveScene.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "ui/BlindAnimation.h"

void TestMoveScene::ChangeToOther() {
    if (BlindAnimation::Instance) {
        // The return after this keeps the direct load below from running as well.
        BlindAnimation::Instance->StartDark(ChangeNum, true);
        return;
    }
    // A scene without the fade overlay changes at once.
    engine().LoadScene(ChangeNum);
}

ENGINE_REGISTER(
    TestMoveScene, GameFramework,
    .Field("ChangeNum", &TestMoveScene::ChangeNum).Method("ChangeToOther", &TestMoveScene::ChangeToOther))
