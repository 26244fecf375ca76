/*
 * Shows a candle that is unlit or lit, with _useMatch as the switch between the two.
 * CanGoToNextSen puts the question when the match is held, and a yes leads to UseMatch, which
 * changes text, picture and room together and stores the result. EnterGame sets up the lit state
 * from the stored number without using the match again.
 */
#include "episodes/Ep2_CandleEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep2_CandleEvent, NearEvent,
                .Field("_useMatch", &Ep2_CandleEvent::_useMatch)
                    .Field("brightCandleImg", &Ep2_CandleEvent::brightCandleImg)
                    .Method("UseMatch", &Ep2_CandleEvent::UseMatch))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
}  // namespace

void Ep2_CandleEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kLit) {
        _useMatch = true;
        NowTextNum = kLitText;
        if (brightCandleImg) brightCandleImg->SetEnabled(true);
    }
}

void Ep2_CandleEvent::EndText() {
    if (NowTextNum == kUnlitText && _useMatch) NowTextNum = kLitText;
}

void Ep2_CandleEvent::OpenEvent() {
    NearEvent::OpenEvent();
    // One number picks both the picture and the text, so picture 0 has to be the unlit candle and
    // picture 1 the lit one.
    const int k = _useMatch ? kLitText : kUnlitText;
    steps::ShowPicture(*this, k);
    NowTextNum = k;
    steps::RecordDiary(_useMatch ? DiaryType::Ep2_BrightCandle : DiaryType::Ep2_Candle);
}

bool Ep2_CandleEvent::CanGoToNextSen(int _senNum) {
    // Unlit, sentence 1 passes without the base check. At 2 the match decides: if it is held the
    // question comes up and the advance is refused, if not the text reads on. Once lit, only the
    // base rule applies.
    if (!_useMatch && _senNum < kQuestionSen) return true;
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (!_useMatch && _senNum == kQuestionSen) return !steps::HasItem(ItemType::MATCH);
    return NearEvent::CanGoToNextSen(_senNum);
}

bool Ep2_CandleEvent::AsksAt(int _senNum) const {
    return !_useMatch && _senNum == kQuestionSen && steps::HasItem(ItemType::MATCH) && !isPanelOpen;
}

// The sentence index stays at the question, so the advance that follows asks
// for sentence 3 of the lit candle's text.
void Ep2_CandleEvent::SelectYes() {
    NearEvent::SelectYes();
    UseMatch();
}

void Ep2_CandleEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep2_CandleEvent::UseMatch() {
    steps::UseItem(ItemType::MATCH);
    _useMatch = true;
    NowTextNum = kLitText;
    steps::ShowPicture(*this, kLitText);
    if (brightCandleImg) brightCandleImg->SetEnabled(true);
    steps::StoreProgress(*this, kEp, kLit);
}
