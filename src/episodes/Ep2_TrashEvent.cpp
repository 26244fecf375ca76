#include "episodes/Ep2_TrashEvent.h"

#include "episodes/EpisodeSteps.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_TrashEvent, NearEvent,
                .Field("LeftEar", &Ep2_TrashEvent::LeftEar)
                    .Field("RightEar", &Ep2_TrashEvent::RightEar)
                    .Field("isTrashOpen", &Ep2_TrashEvent::isTrashOpen)
                    .Field("NowEventNum", &Ep2_TrashEvent::NowEventNum)
                    .Method("OpenTrash", &Ep2_TrashEvent::OpenTrash))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
constexpr int kReading = 1, kOpenCan = 2;
constexpr int kShutSpots = 3;
}  // namespace

void Ep2_TrashEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kOpened) {
        // The ear flags are not restored: this class reads them only while isTrashOpen is false.
        isTrashOpen = true;
        NowEventNum = kOpenCan;
    }
}

void Ep2_TrashEvent::NextSentence() {
    NearEvent::NextSentence();
    // While text 3 is read, picture 1 stands in for the can and no spot can be touched.
    if (NowTextNum != kInsideText) return;
    steps::ShowPicture(*this, kReading);
    steps::DisableAllSpots(*this);
}

// The right ear's text is followed by the inside's; a can still shut keeps
// its inside hidden. Once open, whatever was read last, the inside is next.
void Ep2_TrashEvent::EndText() {
    NearEvent::EndText();
    if (!isTrashOpen) return;
    NowTextNum = kInsideText;
    steps::ShowPicture(*this, kOpenCan);
    steps::EnableSpot(*this, kInsideSpot);
    steps::RecordDiary(DiaryType::Ep2_FrogInTrash);
}

// The action button reads the current spot's text: on the reopened open can
// that is the inside, never the shut can's "its mouth is shut tight" or an
// ear left current from before it opened.
void Ep2_TrashEvent::InsideIsCurrent() {
    NowTextNum = kInsideText;
    ForEventText* box = MyTxtBox();
    if (!box || box->viewEvent.size() <= static_cast<size_t>(kInsideSpot)) return;
    box->SetNowEvent(box->viewEvent[static_cast<size_t>(kInsideSpot)].Get());
}

bool Ep2_TrashEvent::CanGoToNextSen(int _senNum) {
    // The flags are set before the base decides, so even an advance it refuses counts. Left ear
    // first: LeftEar becomes true; a later advance in text 2 sets RightEar, finds LeftEar set and
    // opens the can.
    if (!isTrashOpen) {
        if (NowTextNum == kRightEarText) {
            RightEar = true;
            if (LeftEar) OpenTrash();
        } else if (NowTextNum == kLeftEarText) {
            LeftEar = true;
            if (RightEar) OpenTrash();
        }
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_TrashEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, NowEventNum);
    steps::RecordDiary(DiaryType::Ep2_FrogTrash);
    for (int k = 0; k < kShutSpots; ++k) {
        if (isTrashOpen)
            steps::DisableSpot(*this, k);
        else
            steps::EnableSpot(*this, k);
    }
    if (isTrashOpen) {
        steps::EnableSpot(*this, kInsideSpot);
        InsideIsCurrent();
    } else {
        steps::DisableSpot(*this, kInsideSpot);
    }
}

void Ep2_TrashEvent::OpenTrash() {
    if (isTrashOpen) return;
    isTrashOpen = true;
    if (NowEventNum <= 0) {
        NowEventNum = kOpenCan;
        steps::ShowPicture(*this, kOpenCan);
        // Spot 3 stays off here too; EndText or the next OpenEvent turns it on.
        steps::DisableAllSpots(*this);
    }
    steps::StoreProgress(*this, kEp, kOpened);
}
