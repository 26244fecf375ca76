/*
 * Does its whole job in Start, in an order that matters: the framework yields the player, the
 * player's Initialize runs before its character is read, and the controls are initialised last,
 * once the character stands at the spawn point. A missing player or character ends the setup
 * early, with the camera and controls left untouched.
 */
#include "movement/TestRoomMain.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "movement/JoyStick.h"
#include "movement/MovePlayer.h"
#include "movement/MoveTouchPanel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/render/FollowCamera.h"

ENGINE_REGISTER(TestRoomMain, PublicMainScript,
                .Field("Stick", &TestRoomMain::Stick).Field("TouchPanel", &TestRoomMain::TouchPanel))

void TestRoomMain::Start() {
    // Opened without the start scene (a level maker trying the room): find the player here.
    if (!g_kFramework().IsInitialized()) g_kFramework().Initialize();
    GamePlayer* player = g_kFramework().GetMainPlayer();
    if (!player) {
        engine::Log::Error("test room: no \"Player\" object with a GamePlayer; nothing can walk here");
        return;
    }
    mainPlayer = player;
    player->NowMainScript = this;
    player->Initialize();
    MovePlayer* character = player->InPlayer.As<MovePlayer>().Get();
    if (!character) return;
    character->transform().SetPosition({SpawnPos.x, SpawnPos.y, 0});
    if (VirtualCamera)
        if (auto* rig = VirtualCamera->GetComponent<engine::FollowCamera>())
            rig->Follow = character->gameObject();
    if (Stick) Stick->Initialize();
    if (TouchPanel) TouchPanel->Initialize();
}
