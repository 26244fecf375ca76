/*
 * Gives the episode scripts their shared quit and pause handling, and registers the fields that
 * scene data can fill and the QuitGame method that can be bound by name.
 */
#include "framework/PublicMainScript.h"

#include "data/CDataMgr.h"
#include "data/GamePlayer.h"
#include "platform/Engine.h"
#include "platform/Reflect.h"

void PublicMainScript::QuitGame() {
    engine().Quit(0);
}

// Saves only on the way into a pause; a call with paused false returns without writing anything.
void PublicMainScript::OnApplicationPause(bool paused) {
    // After a reset the quit that follows must not write the data back.
    if (!paused || g_kDataMgr().isReset) return;
    g_kDataMgr().SaveAll();
}

ENGINE_REGISTER(PublicMainScript, GameFramework,
                .Field("txtButton", &PublicMainScript::txtButton)
                    .Field("mainPlayer", &PublicMainScript::mainPlayer)
                    .Field("VirtualCamera", &PublicMainScript::VirtualCamera)
                    .Field("MyEp", &PublicMainScript::MyEp)
                    .Field("CursorObj", &PublicMainScript::CursorObj)
                    .Field("SpawnPos", &PublicMainScript::SpawnPos)
                    .Field("MovePos", &PublicMainScript::MovePos)
                    .Method("QuitGame", &PublicMainScript::QuitGame))
