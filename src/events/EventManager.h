#pragma once
// The scene's event manager: finds the room's interactable objects when the
// scene starts and restores their saved progress, and knows which object the
// player stands at. (The panel, the typewriter and the event starter that open
// and advance an object's event join it with the event panel.)
#include <vector>

#include "framework/GameFramework.h"
#include "platform/audio/AudioClip.h"

class NearEvent;
class PublicMainScript;

class EventManager : public GameFramework {
public:
    static inline engine::Ref<EventManager> Instance;

    engine::AudioClip EnterClip;
    EPISODE NowEp = EPISODE::EPISODE_1;
    engine::Ref<PublicMainScript> MainScript;
    std::vector<engine::Ref<NearEvent>> nearEvents;

    void Awake() override { Instance = this; }
    // Collects the active interactable objects below the manager, depth first,
    // binds and initialises each, then hands them their saved progress.
    void CollectEvents();
    void EnterGame();
    // The object the player walked into becomes the selected one; walking out
    // of it (and only it) takes the selection's highlight away.
    void ViewEventText(NearEvent* _event);
    void ExitEventText(NearEvent* _event);
    NearEvent* NowEvent() const { return NowEvent_.Get(); }

    // Seams the event panel fills in: the current touch spot back to the first
    // one, and the yes/no question.
    void ResetCurrentSpot() {}
    void AskQuestion() {}

private:
    engine::Ref<NearEvent> NowEvent_;
};
