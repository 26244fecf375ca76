/*
 * Runs the ship's two texts: text 1 asks before showing the inside, and text 0 yields KEY once the
 * water is ready. Progress goes from first opened (1) through water ready (2) to key taken (3),
 * and EnterGame rebuilds the flags from it. The flower event is told of the ship at the first
 * opening and again when progress 1 or 2 is restored.
 */
#include "episodes/Ep1_ShipEvent.h"

#include "episodes/Ep1_FlowerEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_ShipEvent, NearEvent, )

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
}

// Null when no RelateEvent is set or its object carries no flower component; TellFlower then does
// nothing.
Ep1_FlowerEvent* Ep1_ShipEvent::Flower() const {
    return RelateEvent ? RelateEvent->gameObject()->GetComponent<Ep1_FlowerEvent>() : nullptr;
}

void Ep1_ShipEvent::TellFlower() {
    if (Ep1_FlowerEvent* flower = Flower()) flower->ContectShip();
}

void Ep1_ShipEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1 || _num == 2) {
        openOnce = true;
        TellFlower();
        if (_num == 2) readyWater = true;
    } else if (_num == 3) {
        readyWater = false;
        openOnce = true;
        keyTaken = true;
    }
}

// Clearing isPanelOpen makes the next reading of text 1 ask again; the spots come back because
// CanGoToNextSen turned them off for the close pictures.
void Ep1_ShipEvent::EndText() {
    isPanelOpen = false;
    steps::ShowPicture(*this, 0);
    steps::EnableSpot(*this, 0);
    steps::EnableSpot(*this, 1);
}

bool Ep1_ShipEvent::AsksAt(int _senNum) const {
    return NowTextNum == 1 && _senNum == 1 && !isPanelOpen;
}

// Once its key is fished out, the ship and its hull have nothing more to give.
bool Ep1_ShipEvent::StoryDone(int /*_key*/) const {
    return keyTaken;
}

bool Ep1_ShipEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (NowTextNum != 0) {
        // Reached only after a yes: isPanelOpen is then true, so AsksAt lets sentence 1 through.
        if (NowTextNum == 1 && _senNum == 1) {
            steps::DisableAllSpots(*this);
            steps::ShowPicture(*this, 1);
            return _senNum < GetSenCount();
        }
        return NearEvent::CanGoToNextSen(_senNum);
    }
    // Until GetWater has run, text 0 stops after sentence 1. Taking the key clears readyWater, so
    // a later reading stops there again and cannot give a second KEY.
    if (_senNum == 2) {
        if (!readyWater || steps::HasItem(ItemType::KEY)) return false;
        steps::DisableAllSpots(*this);
        steps::ShowPicture(*this, 2);
        steps::GainItem(ItemType::KEY);
        keyTaken = true;
        steps::RecordDiary(DiaryType::Ep1_ShipKey);
        steps::StoreProgress(*this, kEp, 3);
        readyWater = false;
        return true;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_ShipEvent::OpenEvent() {
    steps::RecordDiary(DiaryType::Ep1_Ship);
    // Keeps a later opening from storing 1 over progress 2 or 3.
    if (openOnce) return;
    openOnce = true;
    TellFlower();
    steps::StoreProgress(*this, kEp, 1);
}

void Ep1_ShipEvent::StartTxt() {
    NearEvent::StartTxt();
    if (NowTextNum == 0) steps::ShowPicture(*this, 0);
}

// Goes back to sentence 0 with isPanelOpen set, so that sentence 1 comes up again, this time
// without the question.
void Ep1_ShipEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 0);
    steps::RecordDiary(DiaryType::Ep1_ShipInside);
    isPanelOpen = true;
}

void Ep1_ShipEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_ShipEvent::GetWater() {
    readyWater = true;
    steps::StoreProgress(*this, kEp, 2);
}
