#include "episodes/Ep2_ClosetEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep2_ClosetEvent, NearEvent,
                .Field("_useKey", &Ep2_ClosetEvent::_useKey)
                    .Field("openImg", &Ep2_ClosetEvent::openImg)
                    .Method("UseKey", &Ep2_ClosetEvent::UseKey))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
constexpr int kCloset = 0, kOpened = 1, kDrawing = 2;
}  // namespace

void Ep2_ClosetEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kUnlocked) {
        _useKey = true;
        if (openImg) openImg->SetEnabled(true);
    }
}

// The text does not move on: the closet's spots choose its texts.
void Ep2_ClosetEvent::EndText() {
    steps::ShowPicture(*this, kCloset);
}

void Ep2_ClosetEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::RecordDiary(DiaryType::Ep2_Closet);
}

void Ep2_ClosetEvent::StartTxt() {
    if (NowTextNum != kDoorText) {
        steps::ShowPicture(*this, kCloset);
        return;
    }
    if (!_useKey) return;
    steps::RecordDiary(DiaryType::Ep2_BloodClose);  // her red dress hangs in the open wardrobe
    steps::SetSentence(*this, kDrawingSen);
    steps::ShowPicture(*this, kDrawing);
}

// The doors are done once unlocked (the drawing seen); the wardrobe itself
// once read.
bool Ep2_ClosetEvent::StoryDone(int _key) const {
    if (_key == kDoorText) return _useKey;
    return NearEvent::StoryDone(_key);
}

bool Ep2_ClosetEvent::CanGoToNextSen(int _senNum) {
    if (NowTextNum != kDoorText) return NearEvent::CanGoToNextSen(_senNum);
    if (!_useKey) {
        // No question: with the key the door simply opens.
        if (_senNum == kKeySen && steps::HasItem(ItemType::CLOSETKEY)) {
            UseKey();
            return true;
        }
        return false;
    }
    if (_senNum <= kKeySen) {
        steps::SetSentence(*this, kKeySen);
        steps::ShowPicture(*this, kOpened);
        return true;
    }
    if (_senNum == kDrawingSen) steps::ShowPicture(*this, kDrawing);
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_ClosetEvent::UseKey() {
    steps::UseItem(ItemType::CLOSETKEY);
    _useKey = true;
    steps::ShowPicture(*this, kOpened);
    if (openImg) openImg->SetEnabled(true);
    steps::StoreProgress(*this, kEp, kUnlocked);
    steps::RecordDiary(DiaryType::Ep2_BloodClose);
    steps::RecordDiary(DiaryType::Ep2_Drawing);
}
