/*
 * Shows a closet that is shut until its key is used, then open with a drawing inside. _useKey
 * decides the picture, the spot positions and where the door's text starts. The unlocking happens
 * inside CanGoToNextSen, as a side effect of asking for the next sentence; EnterGame restores it
 * from the stored number without using the key.
 */
#include "episodes/Ep2_ClosetEvent.h"

#include "episodes/EpisodeSteps.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep2_ClosetEvent, NearEvent,
                .Field("_useKey", &Ep2_ClosetEvent::_useKey)
                    .Field("openImg", &Ep2_ClosetEvent::openImg)
                    .Field("openPos", &Ep2_ClosetEvent::openPos)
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

int Ep2_ClosetEvent::Overview() const {
    return _useKey ? kOpened : kCloset;
}

void Ep2_ClosetEvent::LayOutSpots() {
    ForEventText* box = MyTxtBox();
    if (!box) return;
    // openPos counts only once unlocked and only if it has entries. The loop below stops at the
    // shorter list: with 3 positions and 2 views, the third position is ignored.
    const std::vector<EventPosition>& spots = _useKey && !openPos.empty() ? openPos : eventPos;
    for (size_t i = 0; i < spots.size() && i < box->viewEvent.size(); ++i)
        if (box->viewEvent[i]) box->viewEvent[i]->SetThisKey(spots[i]);
}

// The drawing fills the picture: the closet's spots would float over it.
void Ep2_ClosetEvent::ShowDrawing() {
    steps::ShowPicture(*this, kDrawing);
    steps::DisableAllSpots(*this);
}

// The text does not move on: the closet's spots choose its texts.
void Ep2_ClosetEvent::EndText() {
    // The text may have ended on the drawing, which hides the closet and switches its spots off,
    // so both are set up again.
    steps::ShowPicture(*this, Overview());
    LayOutSpots();
}

void Ep2_ClosetEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, Overview());
    LayOutSpots();
    steps::RecordDiary(DiaryType::Ep2_Closet);
}

void Ep2_ClosetEvent::StartTxt() {
    if (NowTextNum != kDoorText) {
        steps::ShowPicture(*this, Overview());
        return;
    }
    // A locked door's text starts at its first sentence and leaves the picture as it is.
    if (!_useKey) return;
    steps::RecordDiary(DiaryType::Ep2_BloodClose);  // her red dress hangs in the open wardrobe
    steps::SetSentence(*this, kDrawingSen);
    ShowDrawing();
}

bool Ep2_ClosetEvent::CanGoToNextSen(int _senNum) {
    if (NowTextNum != kDoorText) return NearEvent::CanGoToNextSen(_senNum);
    // While locked, sentence 1 passes only with the key; without it the text ends after sentence
    // 0.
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
    // In the reading that unlocks the door, sentence 1 is read over the open closet and the
    // drawing comes up here at 2. In later readings StartTxt has already shown it.
    if (_senNum == kDrawingSen) ShowDrawing();
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_ClosetEvent::UseKey() {
    steps::UseItem(ItemType::CLOSETKEY);
    // Must be set before LayOutSpots, which reads it to choose openPos; otherwise the spots would
    // be laid out for the shut closet.
    _useKey = true;
    steps::ShowPicture(*this, kOpened);
    LayOutSpots();
    if (openImg) openImg->SetEnabled(true);
    steps::StoreProgress(*this, kEp, kUnlocked);
    steps::RecordDiary(DiaryType::Ep2_BloodClose);
    steps::RecordDiary(DiaryType::Ep2_Drawing);
}
