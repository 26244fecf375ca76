/*
 * Runs the door as a question asked on contact. Entering the trigger halts the player and starts
 * the text, whose question sentence is held until an answer. A yes raises isPanelOpen and goes
 * straight on to the scene change, while a no takes the shared standard route.
 */
#include "episodes/Ep2_DoorEvent.h"

#include "data/GamePlayer.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "flow/TestMoveScene.h"
#include "movement/MovePlayer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_DoorEvent, NearEvent, .Method("MoveToOtherScene", &Ep2_DoorEvent::MoveToOtherScene))

namespace {
// The place a player walking back down is saved at: episode 1, come from upstairs.
constexpr int kBackFromEpisode2 = 1;

// The manager set on the object wins over the global one; the result can still be null, so callers
// test it.
EventManager* Events(const NearEvent& e) {
    return e.Upper ? e.Upper.Get() : EventManager::Instance.Get();
}
}  // namespace

void Ep2_DoorEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    NearEvent::OnTriggerEnter2D(other);
    if (other && other->gameObject()->CompareTag("Player"))
        if (auto* mover = other->gameObject()->GetComponentInParent<MovePlayer>()) mover->StopMove(false);
    // The first press opens the panel, the second prints spot 0's text.
    if (EventManager* events = Events(*this)) {
        events->SetText();
        events->SetText();
    }
    if (EventPanel* panel = MyPanel()) panel->ResetColor();
}

// The first request for sentence 1 asks and holds the text; with isPanelOpen raised by a yes, the
// same request goes to the base check.
bool Ep2_DoorEvent::CanGoToNextSen(int _senNum) {
    if (_senNum == kQuestionSen && !isPanelOpen) {
        CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_DoorEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 0);
    isPanelOpen = true;
    MoveToOtherScene();
}

void Ep2_DoorEvent::SelectNo() {
    steps::StandardNo(*this);
}

// The door's text stays where it is.
void Ep2_DoorEvent::EndText() {
    isPanelOpen = false;
}

// Without a TestMoveScene only the loading is skipped: the event is still exited and the return
// place still set.
void Ep2_DoorEvent::MoveToOtherScene() {
    if (auto* move = GetComponent<TestMoveScene>())
        move->ChangeToOther();
    else
        engine::Log::Error("door " + gameObject()->Path() + " has no TestMoveScene: it leads nowhere");
    if (EventManager* events = Events(*this)) events->ExitEvent();
    if (GamePlayer* player = steps::MainPlayer()) {
        player->mk_placeData = kBackFromEpisode2;
        if (MovePlayer* mover = player->InPlayer.As<MovePlayer>().Get()) mover->isFromEp2 = true;
    }
}
