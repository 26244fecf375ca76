/*
 * Moves water from a vase to the ship, once, as the player reads the memo. The ship calls
 * ContectShip, which sets isDetectShip and stores progress 1; the memo's first advance then pours
 * and stores progress 2. nowEventCount remembers the pouring and keeps the vase empty in the
 * panel.
 */
#include "episodes/Ep1_FlowerEvent.h"

#include "episodes/Ep1_ShipEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep1_FlowerEvent, NearEvent, .Field("eventClick", &Ep1_FlowerEvent::eventClick))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
}

Ep1_ShipEvent* Ep1_FlowerEvent::Ship() const {
    // Null when no related object is set or it has no Ep1_ShipEvent, so callers must check the
    // result.
    return RelateEvent ? RelateEvent->gameObject()->GetComponent<Ep1_ShipEvent>() : nullptr;
}

void Ep1_FlowerEvent::RoomShowsPoured() {
    constexpr size_t kRoomPoured = 2;
    if (MyImage.size() > kRoomPoured)
        if (auto* room = GetComponent<engine::SpriteRenderer>()) room->sprite = MyImage[kRoomPoured];
}

void Ep1_FlowerEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1) {
        isDetectShip = true;
    } else if (_num == 2) {
        isDetectShip = false;
        nowEventCount = 1;
        RoomShowsPoured();
    }
}

void Ep1_FlowerEvent::EndText() {
    // The base runs first because it moves text 0 on to the memo; the test below looks at the new
    // text number, so the memo is recorded as soon as the flower's text ends.
    NearEvent::EndText();
    isPanelOpen = false;
    if (NowTextNum == 1) steps::RecordDiary(DiaryType::Ep1_FlowerMemo);
}

bool Ep1_FlowerEvent::CanGoToNextSen(int _senNum) {
    if (NowTextNum != 0 && _senNum == 1) {
        // Until the ship has been seen the memo stops here. Pouring clears the flag again, so the
        // water is handed over only once.
        if (!isDetectShip) return false;
        if (nowEventCount != 0) return true;
        if (Ep1_ShipEvent* ship = Ship()) ship->GetWater();
        isDetectShip = false;
        ++nowEventCount;
        steps::StoreProgress(*this, kEp, 2);
        if (MyImage.size() > 1) steps::ShowPicture(*this, 1);
        RoomShowsPoured();
        return true;
    }
    if (NowTextNum == 0 && _senNum == 2) {
        // After a yes the text goes on only if there is a sentence left: with 3 sentences it
        // continues, with 2 it ends.
        if (isPanelOpen) return GetSenCount(0) > 2;
        CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_FlowerEvent::OpenEvent() {
    NearEvent::OpenEvent();
    if (nowEventCount != 0 && MyImage.size() > 1) steps::ShowPicture(*this, 1);
    isOpened = true;
    steps::RecordDiary(DiaryType::Ep1_Flower);
}

void Ep1_FlowerEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 1);
    isPanelOpen = true;
}

void Ep1_FlowerEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_FlowerEvent::ContectShip() {
    // A vase already poured stays poured: the ship restored before it (a lower
    // key) tells it again at every load, and 1 over its 2 would pour again.
    if (nowEventCount != 0 || steps::StoredProgress(*this, kEp) >= 2) return;
    isDetectShip = true;
    steps::StoreProgress(*this, kEp, 1);
}
