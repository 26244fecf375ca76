/*
 * Looks up the main player's character once at start and lets Fall pass on to it; with no
 * character found then, Fall does nothing.
 */
#include "movement/TestFallen.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(TestFallen, GameFramework, .Method("Fall", &TestFallen::Fall))

void TestFallen::Start() {
    if (GamePlayer* main = g_kFramework().GetMainPlayer()) player = main->InPlayer.As<MovePlayer>();
}

void TestFallen::Fall() {
    if (player) player->Fallen();
}
