#pragma once
// The main scripts of the two episode scenes: the scene's switchboard between
// the objects and the event manager. (Their scene start-up, which wires the
// player, the camera, the interface and the fades, joins them with the event
// panel and the fades.)
#include <vector>

#include "framework/PublicMainScript.h"

class EventManager;
class MoveButton;

class EpisodeMainScript : public PublicMainScript {
public:
    engine::Ref<EventManager> eventManager;
    std::vector<engine::Ref<MoveButton>> MoveButtons;

    void ViewEventText(NearEvent* _event) override;
    void ExitEventText(NearEvent* _event) override;
};

class Ep1MainScript : public EpisodeMainScript {};
class Ep2MainScript : public EpisodeMainScript {};
