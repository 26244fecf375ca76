#include "episodes/Ep2_DollhouseEvent.h"

#include <string>

#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_DollhouseEvent, NearEvent,
                .Field("NowEventNum", &Ep2_DollhouseEvent::NowEventNum)
                    .Field("answerKey", &Ep2_DollhouseEvent::answerKey)
                    .Field("enterKey", &Ep2_DollhouseEvent::enterKey)
                    .Field("isPianoOpened", &Ep2_DollhouseEvent::isPianoOpened)
                    .Field("earnKey", &Ep2_DollhouseEvent::earnKey)
                    .Method("EarnKey", &Ep2_DollhouseEvent::EarnKey)
                    .Method("OpenPiano", &Ep2_DollhouseEvent::OpenPiano))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
constexpr int kShut = 0, kOpenPiano = 1, kInside = 2, kEmpty = 3;
// Played when the lamps' order opens the piano: the player stands at a lamp,
// far from the doll house, and would otherwise learn of it only by looking.
constexpr const char* kPianoSound = "item";
}  // namespace

void Ep2_DollhouseEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kPianoOpen || _num == kKeyTaken) isPianoOpened = true;
    if (_num == kKeyTaken) earnKey = true;
}

// The text does not move on; ending the inside's text (or closing the panel
// on it) takes the key.
void Ep2_DollhouseEvent::EndText() {
    if (NowTextNum != kInsideText || earnKey) return;
    EarnKey();
    steps::DisableSpot(*this, kPianoSpot);
}

bool Ep2_DollhouseEvent::CanGoToNextSen(int _senNum) {
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_DollhouseEvent::OpenEvent() {
    NearEvent::OpenEvent();
    int picture = kShut;
    if (isPianoOpened && earnKey) {
        steps::DisableSpot(*this, kPianoSpot);
        picture = kEmpty;
    } else if (isPianoOpened) {
        steps::EnableSpot(*this, kPianoSpot);
        picture = kOpenPiano;
    } else {
        steps::DisableSpot(*this, kPianoSpot);
    }
    steps::EnableSpot(*this, kHouseSpot);
    steps::ShowPicture(*this, picture);
}

void Ep2_DollhouseEvent::StartTxt() {
    NearEvent::StartTxt();
    if (NowTextNum == kInsideText) {
        steps::ShowPicture(*this, kInside);
        steps::DisableAllSpots(*this);
        steps::RecordDiary(DiaryType::Ep2_DollHouseKey);
    } else {
        steps::RecordDiary(DiaryType::Ep2_DollHouse);
    }
}

void Ep2_DollhouseEvent::EarnKey() {
    steps::GainItem(ItemType::CLOSETKEY);
    steps::ShowPicture(*this, kEmpty);
    steps::EnableSpot(*this, kHouseSpot);
    earnKey = true;
    steps::StoreProgress(*this, kEp, kKeyTaken);
}

// The lamps are switched with the panel closed; a panel that shows another
// object keeps its picture (the next opening sets the picture anyway).
void Ep2_DollhouseEvent::OpenPiano() {
    isPianoOpened = true;
    if (EventPanel* panel = MyPanel(); panel && panel->NowChargeEvent.Get() == this)
        panel->ChangeImg(kOpenPiano);
    steps::StoreProgress(*this, kEp, kPianoOpen);
    EventManager* events = Upper ? Upper.Get() : EventManager::Instance.Get();
    if (!events) return;
    std::string error;
    engine::AudioClip sound = engine::LoadAudioClip(kPianoSound, &error);
    if (sound)
        events->PlayRoomSound(sound);
    else
        engine::Log::Warning("doll house " + gameObject()->Path() +
                             ": no sound for the open piano: " + error);
}

void Ep2_DollhouseEvent::PasswordKey(bool isLeft) {
    if (isPianoOpened || answerKey.empty()) return;
    const size_t n = enterKey.size();
    if (n == 0) {
        if (isLeft != answerKey[0]) return;
        enterKey.push_back(isLeft);
        // An order of a single lamp opens at once.
        if (enterKey.size() == answerKey.size()) OpenPiano();
        return;
    }
    // A wrong press ends the run; it does not start a new one.
    if (n >= answerKey.size() || isLeft != answerKey[n]) {
        enterKey.clear();
        return;
    }
    enterKey.push_back(isLeft);
    if (enterKey.size() == answerKey.size()) OpenPiano();
}
