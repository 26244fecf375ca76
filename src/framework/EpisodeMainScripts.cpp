/*
 * Forwards requests to show or hide an object's event text to the scene's event manager. Both
 * episode scripts inherit this unchanged and add nothing of their own.
 */
#include "framework/EpisodeMainScripts.h"

#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "movement/MoveButton.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(EpisodeMainScript, PublicMainScript,
                .Field("eventManager", &EpisodeMainScript::eventManager)
                .Field("MoveButtons", &EpisodeMainScript::MoveButtons))
ENGINE_REGISTER(Ep1MainScript, EpisodeMainScript)
ENGINE_REGISTER(Ep2MainScript, EpisodeMainScript)

void EpisodeMainScript::ViewEventText(NearEvent* _event) {
    // With no event manager bound, the request is silently dropped.
    if (eventManager) eventManager->ViewEventText(_event);
}

void EpisodeMainScript::ExitEventText(NearEvent* _event) {
    if (eventManager) eventManager->ExitEventText(_event);
}
