/*
 * Shows a door only at progress 1 and takes the player to another scene through it. Contact opens
 * the panel and prints the text, CanGoToNextSen raises the question, and SelectYes hands over to
 * MoveToOtherScene. OpenDoor stores the number that EnterGame checks at the next load.
 */
#include "episodes/Ep1_DoorEvent.h"

#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "flow/TestMoveScene.h"
#include "movement/MovePlayer.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_DoorEvent, NearEvent, )

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
}

void Ep1_DoorEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    // Any progress other than 1 hides the whole object, so its collider cannot be walked into
    // either.
    gameObject()->SetActive(_num == 1);
}

void Ep1_DoorEvent::EndText() {
    // Cleared so that the next reading can ask again.
    isPanelOpen = false;
}

bool Ep1_DoorEvent::CanGoToNextSen(int _senNum) {
    if (_senNum == 1 && !isPanelOpen) {
        CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_DoorEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    NearEvent::OnTriggerEnter2D(other);
    // The player is stopped on contact even when the door is not the selected object; the check
    // below limits only the opening of the panel.
    if (other && other->gameObject() && other->gameObject()->CompareTag("Player"))
        if (auto* mover = other->gameObject()->GetComponent<MovePlayer>()) mover->StopMove(false);
    EventManager* mgr = Upper ? Upper.Get() : EventManager::Instance.Get();
    // Only a door that is the selected object opens itself: any other collider
    // touching it must not open whatever object the player stands at.
    if (mgr && mgr->NowEvent() == this) {
        mgr->SetText();  // opens the panel
        mgr->SetText();  // prints spot 0's text
    }
    if (EventPanel* panel = MyPanel()) panel->ResetColor();
}

void Ep1_DoorEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::RecordDiary(DiaryType::Ep1_Door);
}

void Ep1_DoorEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 0);
    // Keeps sentence 1 from asking a second time while the scene change is under way.
    isPanelOpen = true;
    MoveToOtherScene();
}

void Ep1_DoorEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_DoorEvent::MoveToOtherScene() {
    if (auto* move = GetComponent<TestMoveScene>()) move->ChangeToOther();
    EventManager* mgr = Upper ? Upper.Get() : EventManager::Instance.Get();
    // The event is left even when there is no TestMoveScene on the object and the scene therefore
    // stays.
    if (mgr) mgr->ExitEvent();
}

void Ep1_DoorEvent::OpenDoor() {
    gameObject()->SetActive(true);
    steps::StoreProgress(*this, kEp, 1);
}
