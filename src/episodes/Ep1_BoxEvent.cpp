/*
 * Runs the box's reading and the taking of its shovel. EnterGame restores the stored progress into
 * FirstOpen and gainShovel, StartTxt and TakeShovel store 1 and 2, and CanGoToNextSen decides from
 * the flags whether a sentence may follow, must wait for the question or hands over the shovel.
 */
#include "episodes/Ep1_BoxEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_BoxEvent, NearEvent, .Field("shovel", &Ep1_BoxEvent::shovel))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kWithShovel = 0, kEmpty = 1;
}  // namespace

void Ep1_BoxEvent::ShowBox() const {
    const bool empty = gainShovel && MyImage.size() > static_cast<size_t>(kEmpty);
    steps::ShowPicture(*this, empty ? kEmpty : kWithShovel);
}

void Ep1_BoxEvent::OpenEvent() {
    NearEvent::OpenEvent();
    ShowBox();
}

void Ep1_BoxEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1) FirstOpen = true;
    if (_num == 2) {
        gainShovel = true;
        // Also set here, so that StartTxt does not store 1 over the 2 already reached.
        FirstOpen = true;
        if (shovel) shovel->SetActive(false);
    }
}

void Ep1_BoxEvent::StartTxt() {
    NearEvent::StartTxt();
    if (FirstOpen) return;
    FirstOpen = true;
    steps::RecordDiary(DiaryType::Ep1_Box);
    steps::StoreProgress(*this, kEp, 1);
}

bool Ep1_BoxEvent::AsksAt(int _senNum) const {
    return _senNum == 2 && !gainShovel && !isPanelOpen;
}

// The shovel taken, there is nothing more in the box.
bool Ep1_BoxEvent::StoryDone(int /*_key*/) const {
    return gainShovel;
}

bool Ep1_BoxEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (_senNum == 2) return false;
    if (_senNum == 3) {
        TakeShovel();
        return true;
    }
    if (gainShovel) return false;
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_BoxEvent::TakeShovel() {
    // Set first because ShowBox at the end picks its picture by this flag.
    gainShovel = true;
    steps::RecordDiary(DiaryType::Ep1_Shovel);
    steps::GainItem(ItemType::SHOVEL);
    steps::StoreProgress(*this, kEp, 2);
    if (shovel) shovel->SetActive(false);
    ShowBox();
}

void Ep1_BoxEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 2);
    // With the panel flag set AsksAt is false, so the question is not put twice; the check for
    // sentence 3 then takes the shovel.
    isPanelOpen = true;
}

void Ep1_BoxEvent::SelectNo() {
    steps::StandardNo(*this);
}
