/*
 * Gates the tea table's texts on what has happened elsewhere: isReadBook and isViewLight open the
 * two later parts of the long text. CanGoToNextSen does most of the work, refusing closed
 * sentences, calling the bed's Drink and taking the match on the request that follows a yes.
 * NowEventNum is both the taken state and the picture index, so loading, opening and taking stay
 * in step.
 */
#include "episodes/Ep2_TableEvent.h"

#include "episodes/Ep2_BedEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_TableEvent, NearEvent,
                .Field("Match", &Ep2_TableEvent::Match)
                    .Field("bedEvent", &Ep2_TableEvent::bedEvent)
                    .Field("isReadBook", &Ep2_TableEvent::isReadBook)
                    .Field("isViewLight", &Ep2_TableEvent::isViewLight)
                    .Field("NowEventNum", &Ep2_TableEvent::NowEventNum)
                    .Method("EarnMatch", &Ep2_TableEvent::EarnMatch))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
}  // namespace

void Ep2_TableEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kMatchTaken) {
        NowEventNum = 1;
        if (Match) Match->SetActive(false);
    }
}

void Ep2_TableEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, NowEventNum);
    // Where the matches lay, nothing is left to touch.
    if (NowEventNum == kMatchTaken) steps::DisableSpot(*this, kMatchSpot);
}

// The table's texts do not move on: its spots choose them.
void Ep2_TableEvent::EndText() {
    // The match text is left out here; EarnMatch records its own entry.
    if (NowTextNum != kMatchText) steps::RecordDiary(DiaryType::Ep2_TeaSet);
}

bool Ep2_TableEvent::CanGoToNextSen(int _senNum) {
    if (NowTextNum == kLongText && _senNum >= kFirstBookSen && _senNum < kFirstLightSen) {
        if (!isReadBook) return false;
        return NearEvent::CanGoToNextSen(_senNum);
    }
    if (NowTextNum == kLongText && _senNum >= kFirstLightSen) {
        // The end test comes before Drink, so a request past the last sentence has no effect on
        // the bed. With 7 sentences, requests 5 and 6 each call Drink and 7 is refused.
        if (!isViewLight || _senNum >= GetSenCount(kLongText)) return false;
        if (bedEvent) bedEvent->Drink();
        return true;
    }
    // Taking the match lets sentence 2 print; the next request lands here and ends the text.
    if (NowTextNum == kMatchText && NowEventNum == kMatchTaken) {
        steps::SetSentence(*this, 2);
        return false;
    }
    if (NowTextNum == kMatchText && _senNum == kQuestionSen) {
        if (!isPanelOpen) {
            CallYesOrNo();
            return false;
        }
        EarnMatch();
        steps::DisableSpot(*this, kMatchSpot);  // the matches are gone from the picture
        // Relies on EarnMatch having set NowEventNum to 1, which selects the picture without
        // matches.
        steps::ShowPicture(*this, NowEventNum);
        steps::StoreProgress(*this, kEp, kMatchTaken);
        return true;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_TableEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, kQuestionSen - 1);
    isPanelOpen = true;
}

void Ep2_TableEvent::SelectNo() {
    steps::StandardNo(*this);
}

// Does not store progress itself; CanGoToNextSen does that after the call.
void Ep2_TableEvent::EarnMatch() {
    NowEventNum = kMatchTaken;
    if (Match) Match->SetActive(false);
    steps::GainItem(ItemType::MATCH);
    steps::RecordDiary(DiaryType::Ep2_Match);
}
