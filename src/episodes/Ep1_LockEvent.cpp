#include "episodes/Ep1_LockEvent.h"

#include <string>

#include "episodes/Ep1_DoorEvent.h"
#include "episodes/EpisodeSteps.h"
#include "events/PasswordUI.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/InputField.h"

ENGINE_REGISTER(Ep1_LockEvent, NearEvent,
                .Field("door", &Ep1_LockEvent::door)
                    .Field("passwordUI", &Ep1_LockEvent::passwordUI)
                    .Field("checkValue", &Ep1_LockEvent::checkValue)
                    .Field("shutDoor", &Ep1_LockEvent::shutDoor))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
// Picture 2 and the sentence of text 1 that takes the open lock off the handle.
constexpr size_t kLockOff = 2;
constexpr int kLockOffSentence = 2;
}  // namespace

void Ep1_LockEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1) {
        openLock = true;
        OpenDoor();
    }
    if (PasswordUI* pad = PasswordUI::Instance.Get()) passwordUI = pad->gameObject();
}

// NowTextNum follows openLock, through OpenEvent and CheckKey, so the end of a text has nothing to
// move on.
void Ep1_LockEvent::EndText() {}

void Ep1_LockEvent::OpenEvent() {
    NowTextNum = openLock ? 1 : 0;
    steps::ShowPicture(*this, NowTextNum);
    steps::RecordDiary(DiaryType::Ep1_Lock);
}

bool Ep1_LockEvent::CanGoToNextSen(int _senNum) {
    const int count = GetSenCount();
    if (openLock) {
        if (_senNum >= count) return false;
        // From "I slip it off the handle." on, the lock is off the door.
        if (_senNum >= kLockOffSentence && MyImage.size() > kLockOff) steps::ShowPicture(*this, kLockOff);
        if (_senNum == 3 && !doorOpen) OpenDoor();
        return true;
    }
    if (_senNum >= count) {
        OpenPassWord();
        return false;
    }
    return true;
}

// Open, with the door upstairs open behind it, the padlock has done its part.
bool Ep1_LockEvent::StoryDone(int _key) const {
    return _key == 1 && doorOpen;
}

void Ep1_LockEvent::CheckKey() {
    PasswordUI* pad = steps::Pad(passwordUI.Get());
    engine::InputField* field = pad ? pad->Field() : nullptr;
    if (!field) return;
    auto typed = steps::DigitsValue(field->text);
    if (!typed) return;  // empty or not a whole number
    if (*typed != steps::DigitsValue(std::to_string(checkValue))) {
        pad->WrongAction();
        return;
    }
    openLock = true;
    NowTextNum = 1;
    pad->ResetValue();
    if (passwordUI) passwordUI->SetActive(false);
    steps::ShowPicture(*this, 1);
    steps::StoreProgress(*this, kEp, 1);
    steps::ReadSpot(*this, 0);  // "The padlock springs open." straight away
}

void Ep1_LockEvent::OpenDoor() {
    doorOpen = true;
    if (door) door->OpenDoor();
}

void Ep1_LockEvent::OpenPassWord() {
    if (!passwordUI) return;
    // The pad takes as many digits as the lock's number has.
    if (PasswordUI* pad = steps::Pad(passwordUI.Get()))
        pad->OpenFor(static_cast<int>(std::to_string(checkValue < 0 ? -checkValue : checkValue).size()));
    else
        passwordUI->SetActive(true);
}

void Ep1_LockEvent::StandsFor(std::vector<engine::Rect>& pictures) const {
    if (!doorOpen && shutDoor && shutDoor->gameObject()->activeInHierarchy())
        pictures.push_back(shutDoor->Bounds());
}
