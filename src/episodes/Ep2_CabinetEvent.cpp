/*
 * Drives a bookshelf whose spots choose between a book, a compartment that opens on a yes and one
 * that stays shut. Its progress is made of two facts: firstOpend, kept here, and isReadBook, kept
 * on the table's object. Whichever comes second stores kBoth. StartTxt sets picture and spots for
 * a text, CanGoToNextSen changes the picture as the text reads, and EndText returns to the shelf
 * as it now stands.
 */
#include "episodes/Ep2_CabinetEvent.h"

#include <string>

#include "episodes/Ep2_LightEvent.h"
#include "episodes/Ep2_TableEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_CabinetEvent, NearEvent,
                .Field("tableEvent", &Ep2_CabinetEvent::tableEvent)
                    .Field("lightEvent", &Ep2_CabinetEvent::lightEvent)
                    .Field("secondOpend", &Ep2_CabinetEvent::secondOpend)
                    .Field("firstOpend", &Ep2_CabinetEvent::firstOpend)
                    .Method("OpenFirst", &Ep2_CabinetEvent::OpenFirst)
                    .Method("OpenSecond", &Ep2_CabinetEvent::OpenSecond))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
// The spots of the bookshelf's overview picture.
constexpr int kShelfSpots = 3;
constexpr int kOverview = 0, kOpenPicture = 1, kTakenPicture = 2, kPageOne = 3, kPageTwo = 4;
// The bookshelf in the room with its compartment open.
constexpr int kOpenInRoom = 5;
// The sentence that takes the hair tie out of the compartment.
constexpr int kTakeSen = 2;
}  // namespace

// The compartment with the hairpin alone once the hair tie is taken; the
// shelf is drawn with it open from then on.
int Ep2_CabinetEvent::Emptied() const {
    // With 3 or more pictures this gives 2; with only 2 pictures the last index is 1, so the open
    // compartment stands in.
    return MyImage.size() > static_cast<size_t>(kTakenPicture) ? kTakenPicture : kOpenPicture;
}

int Ep2_CabinetEvent::Overview() const {
    return firstOpend ? Emptied() : kOverview;
}

void Ep2_CabinetEvent::MarkBookRead() {
    if (tableEvent) tableEvent->isReadBook = true;
}

void Ep2_CabinetEvent::GiveRubberBand() {
    if (lightEvent) lightEvent->GainRubber();
}

void Ep2_CabinetEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    engine::Log::Write(std::to_string(_num));
    // kBoth passes both checks, so 3 restores the book and the compartment, while 1 and 2 restore
    // one each.
    if (_num == kBookRead || _num == kBoth) MarkBookRead();
    if (_num == kOpened || _num == kBoth) {
        firstOpend = true;
        steps::ShowInRoom(*this, kOpenInRoom);
        GiveRubberBand();
    }
}

// The bookshelf's texts do not move on: its spots choose them.
void Ep2_CabinetEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, Overview());
}

void Ep2_CabinetEvent::EndText() {
    steps::ShowPicture(*this, Overview());
    // StartTxt and OpenFirst switch the spots off, so they have to come back here or the shelf
    // would be left without them.
    for (int k = 0; k < kShelfSpots; ++k) steps::EnableSpot(*this, k);
    isPanelOpen = false;
}

bool Ep2_CabinetEvent::CanGoToNextSen(int _senNum) {
    switch (NowTextNum) {
        case kSecondText:
            return false;
        case kCompartmentText:
            // The first request for sentence 1 asks and is refused. A yes rewinds to 0 and sets
            // isPanelOpen, so the next request for 1 passes, and sentence 2 then shows the hair
            // tie gone.
            if (_senNum == kQuestionSen) {
                if (isPanelOpen) return true;
                CallYesOrNo();
                return false;
            }
            if (_senNum == kTakeSen && firstOpend) steps::ShowPicture(*this, Emptied());
            return NearEvent::CanGoToNextSen(_senNum);
        case kBookText:
            // Runs at each advance of the book, so it counts as read from the first advance, not
            // from the end of the text.
            MarkBookRead();
            if (!firstOpend) {
                steps::StoreProgress(*this, kEp, kBookRead);
                engine::Log::Write("11");
            } else {
                steps::StoreProgress(*this, kEp, kBoth);
            }
            if (_senNum == 2) steps::ShowPicture(*this, kPageOne);
            if (_senNum == 1) steps::ShowPicture(*this, kPageTwo);
            return NearEvent::CanGoToNextSen(_senNum);
        default:
            return false;
    }
}

void Ep2_CabinetEvent::StartTxt() {
    NearEvent::StartTxt();
    if (NowTextNum == kSecondText) return;
    if (NowTextNum == kCompartmentText) {
        // A shut compartment starts at its first sentence; an open one jumps to 3, past the
        // question and the taking of the hair tie.
        if (!firstOpend) return;
        steps::ShowPicture(*this, Emptied());
        steps::DisableAllSpots(*this);
        steps::SetSentence(*this, kOpenedSen);
        return;
    }
    steps::ShowPicture(*this, Overview());
    steps::DisableAllSpots(*this);
    steps::RecordDiary(DiaryType::Ep2_BookShelf);
    steps::RecordDiary(DiaryType::Ep2_Book);
    steps::RecordDiary(DiaryType::Ep2_BookShelfLock);
}

void Ep2_CabinetEvent::SelectYes() {
    NearEvent::SelectYes();
    if (NowTextNum == kCompartmentText) steps::SetSentence(*this, 0);
    OpenFirst();
    // OpenFirst does not hand over the rubber band itself, so a caller that opens the compartment
    // has to do it as well.
    GiveRubberBand();
    isPanelOpen = true;
}

void Ep2_CabinetEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep2_CabinetEvent::OpenFirst() {
    steps::ShowPicture(*this, kOpenPicture);
    steps::DisableAllSpots(*this);
    steps::RecordDiary(DiaryType::Ep2_HairPin);
    firstOpend = true;
    steps::ShowInRoom(*this, kOpenInRoom);
    // Without a table the book counts as unread and 2 is stored. Book first and then compartment
    // stores 1, then 3; the other order stores 2, then 3.
    const bool bookRead = tableEvent && tableEvent->isReadBook;
    steps::StoreProgress(*this, kEp, bookRead ? kBoth : kOpened);
    engine::Log::Write(bookRead ? "33" : "22");
}

// The second compartment never opens.
void Ep2_CabinetEvent::OpenSecond() {}
