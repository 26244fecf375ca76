#include "episodes/Ep1_GuestTableEvent.h"

#include <algorithm>
#include <cmath>

#include "episodes/Ep1_PaperEvent.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/PasswordUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/InputField.h"

ENGINE_REGISTER(Ep1_GuestTableEvent, NearEvent,
                .Field("passwordUI", &Ep1_GuestTableEvent::passwordUI)
                    .Field("DiaryPos", &Ep1_GuestTableEvent::DiaryPos)
                    .Field("CalenderPos", &Ep1_GuestTableEvent::CalenderPos)
                    .Field("UpScale", &Ep1_GuestTableEvent::UpScale)
                    .Field("checkValue", &Ep1_GuestTableEvent::checkValue)
                    .Field("MyLineRender", &Ep1_GuestTableEvent::MyLineRender)
                    .Field("linePoints", &Ep1_GuestTableEvent::linePoints)
                    .Field("joinMarks", &Ep1_GuestTableEvent::joinMarks)
                    .Field("paperEvent", &Ep1_GuestTableEvent::paperEvent))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kDiaryView = 0, kCalendarView = 1;
constexpr int kLockedText = 0, kPagesText = 1, kCalendarText = 2, kOverviewText = 8;
constexpr int kFirstDate = 3, kLastDate = 7;
constexpr int kCalendarSpots = 7;  // the month band, the five days, the corner star
constexpr size_t kFigureDates = 5;
constexpr int kCalendarPicture = 1;
// Progress: the star closed, the diary unlocked, or both; a milestone once
// reached stays, whatever the player does after it.
constexpr int kStarClosed = 1, kDiaryUnlocked = 2, kBoth = 3;
// The diary view's pictures: the cover with its number lock, and the diary
// lying open, which is what the view shows once its code has been typed.
constexpr int kDiaryCover = 0, kDiaryOpen = 2;
}  // namespace

bool Ep1_GuestTableEvent::Neighbours(int from, int to) {
    // The closed chain 3-5-6-4-7-3.
    static constexpr int kNext[5][2] = {{5, 7}, {6, 7}, {3, 6}, {4, 5}, {3, 4}};
    if (from < kFirstDate || from > kLastDate) return false;
    // Row 0 belongs to date 3. From 4, row 1 gives 6 and 7, so a step to 6 passes and one to 5
    // fails. The range check above guards this index; an odd target simply matches nothing.
    const int* n = kNext[from - kFirstDate];
    return to == n[0] || to == n[1];
}

void Ep1_GuestTableEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kDiaryUnlocked || _num == kBoth) {
        openDiary = true;
        if (paperEvent) paperEvent->OpenRelate(1);
    }
    if (_num == kStarClosed || _num == kBoth) {
        solveHint = true;
        DrawStar();  // the calendar says the circles are joined: so they are
    }
    if (PasswordUI* pad = PasswordUI::Instance.Get()) passwordUI = pad->gameObject();
}

// A finger on a date joins it at once, as the press on its text would: one
// tap a date draws the figure (the cursor, which passes over dates on its
// way, joins only on the press).
void Ep1_GuestTableEvent::SpotTapped(int _key) {
    if (openKey != kCalendarView || _key < kFirstDate || _key > kLastDate || !CalendarOnShow()) return;
    DrawLine(_key);
}

int Ep1_GuestTableEvent::Milestone() const {
    return solveHint && openDiary ? kBoth : openDiary ? kDiaryUnlocked : solveHint ? kStarClosed : 0;
}

void Ep1_GuestTableEvent::StoreMilestone() {
    steps::StoreProgress(*this, kEp, Milestone());
}

void Ep1_GuestTableEvent::DrawStar() {
    enterKey.clear();
    if (!MyLineRender) return;
    MyLineRender->SetPositionCount(0);
    for (int k : {3, 5, 6, 4, 7, 3}) {
        enterKey.push_back(k);
        const int count = MyLineRender->positionCount() + 1;
        MyLineRender->SetPositionCount(count);
        const auto point = static_cast<size_t>(k - kFirstDate);
        if (point < linePoints.size()) MyLineRender->SetPosition(count - 1, linePoints[point]);
    }
    beforeKey = 3;
    MarkJoined();
    SyncFigure();
}

void Ep1_GuestTableEvent::MarkJoined() {
    // A ring a little wider than the red circle printed round the day.
    constexpr int kRingPoints = 10;
    constexpr float kRingX = 10, kRingY = 9;
    for (size_t i = 0; i < joinMarks.size(); ++i) {
        engine::LineRenderer* ring = joinMarks[i].Get();
        if (!ring) continue;
        const size_t point =
            i < enterKey.size() ? static_cast<size_t>(enterKey[i] - kFirstDate) : linePoints.size();
        if (point >= linePoints.size()) {
            ring->SetPositionCount(0);
            continue;
        }
        ring->SetPositionCount(kRingPoints);
        for (int k = 0; k < kRingPoints; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / kRingPoints;
            const engine::Vector3 c = linePoints[point];
            ring->SetPosition(k, {c.x + kRingX * std::cos(a), c.y + kRingY * std::sin(a), c.z});
        }
    }
}

bool Ep1_GuestTableEvent::CalendarOnShow() const {
    EventPanel* panel = MyPanel();
    return panel && panel->NowChargeEvent.Get() == this && panel->gameObject()->activeInHierarchy() &&
           openKey == kCalendarView && panel->NowNum() == kCalendarPicture;
}

void Ep1_GuestTableEvent::SyncFigure() {
    if (!MyLineRender) return;
    const bool show = CalendarOnShow() && MyLineRender->positionCount() > 0;
    if (MyLineRender->gameObject()->activeSelf() != show) MyLineRender->gameObject()->SetActive(show);
}

// The figure lies on the panel's picture, which every object shares: it is
// drawn only while this table's calendar is the picture on show, whatever
// opened, closed or changed the panel since.
void Ep1_GuestTableEvent::LateUpdate() {
    SyncFigure();
}

void Ep1_GuestTableEvent::LayOut(int spot, int entry) {
    ForEventText* box = MyTxtBox();
    if (!box) return;
    if (spot < 0 || static_cast<size_t>(spot) >= box->viewEvent.size() || !box->viewEvent[spot] ||
        entry < 0 || static_cast<size_t>(entry) >= eventPos.size()) {
        engine::Log::Error("guest table " + gameObject()->Path() + ": no layout entry " +
                           std::to_string(entry) + " for touch spot " + std::to_string(spot));
        return;
    }
    box->viewEvent[static_cast<size_t>(spot)]->SetThisKey(eventPos[static_cast<size_t>(entry)]);
}

void Ep1_GuestTableEvent::OpenEvent() {
    steps::DisableAllSpots(*this);
    LayOut(0, 0);
    LayOut(1, 1);
    if (EventPanel* panel = MyPanel()) {
        panel->ChangeValue(0, DiaryPos, static_cast<float>(UpScale));
        panel->ChangeValue(1, CalenderPos, static_cast<float>(UpScale));
    }
    steps::ShowPicture(*this, 7);
    NowTextNum = kOverviewText;
    if (ForEventText* box = MyTxtBox()) box->ResetNowEvent();
    SyncFigure();
}

void Ep1_GuestTableEvent::OpenEvent(int _key) {
    openKey = _key;
    steps::DisableAllSpots(*this);
    if (_key == kCalendarView) {
        steps::ShowPicture(*this, 1);
        for (int i = 0; i < kCalendarSpots; ++i) LayOut(i, i + 2);
        for (int i = 0; i < kCalendarSpots; ++i) steps::EnableSpot(*this, i);
        steps::RecordDiary(DiaryType::Ep1_Calender);
        SyncFigure();
    } else if (_key == kDiaryView) {
        LayOut(0, 0);
        LayOut(1, 1);
        steps::ShowPicture(*this, openDiary ? kDiaryOpen : kDiaryCover);
        if (openDiary) {
            steps::DisableSpot(*this, 0);
            steps::EnableSpot(*this, 1);
        } else {
            steps::DisableSpot(*this, 1);
            steps::EnableSpot(*this, 0);
        }
        steps::DisableSpot(*this, 2);
        steps::RecordDiary(DiaryType::Ep1_Diary);
    }
    SyncFigure();
}

void Ep1_GuestTableEvent::StartTxt() {
    NearEvent::StartTxt();
    // Outside the diary view, a solved figure moves the start of the text past its first sentence.
    if (openKey != kDiaryView && solveHint) steps::SetSentence(*this, 1);
    if (NowTextNum == kPagesText && openDiary) {
        steps::DisableAllSpots(*this);
        steps::ShowPicture(*this, kDiaryOpen);
    }
}

bool Ep1_GuestTableEvent::DiaryGate(int s) {
    if (!openDiary) {
        // The text waits here while the pad is up; the way on is CheckKey, not another advance.
        if (s == 1) {
            OpenPassWord();
            return false;
        }
        return NearEvent::CanGoToNextSen(s);
    }
    if (NowTextNum == kPagesText) {
        // Pages turn at fixed sentences: picture 3 comes at sentence 3 and stays until sentence 6
        // brings picture 4. These cases answer true without asking the base rule, so changing the
        // text's sentences means changing these numbers.
        switch (s) {
            case 3:
                steps::ShowPicture(*this, 3);
                return true;
            case 6:
                steps::ShowPicture(*this, 4);
                return true;
            case 8:
                steps::ShowPicture(*this, 5);
                return true;
            case 11:
                steps::ShowPicture(*this, 6);
                return true;
            default:
                break;
        }
    }
    return NearEvent::CanGoToNextSen(s);
}

bool Ep1_GuestTableEvent::CanGoToNextSen(int _senNum) {
    if (openKey == kDiaryView) return DiaryGate(_senNum);
    const int a = NowTextNum;
    if (a == kLockedText) {
        NowTextNum = kCalendarText;
        return _senNum < GetSenCount(kCalendarText);
    }
    if (a >= kFirstDate) {
        // The star drawn, a date reads its line to the end like any text.
        if (solveHint) return _senNum < GetSenCount(a);
        DrawLine(a);
        steps::SetSentence(*this, 0);
        return true;
    }
    return solveHint && _senNum < GetSenCount(a);
}

void Ep1_GuestTableEvent::EndText() {
    // Only the pages text changes spots and picture, so only its ending has to restore them.
    if (NowTextNum != kPagesText) return;
    steps::DisableAllSpots(*this);
    steps::DisableSpot(*this, 0);
    steps::EnableSpot(*this, 1);
    // The pages read, the diary stays open: it is unlocked for good.
    steps::ShowPicture(*this, kDiaryOpen);
    steps::DisableSpot(*this, 2);
}

void Ep1_GuestTableEvent::EscapeText() {
    NearEvent::EscapeText();
    // Whichever view is open: the figure lies on the panel's shared picture,
    // and left there it shows on the next object's picture too.
    EraseFigure();
}

void Ep1_GuestTableEvent::UnDetectEvent() {
    if (EffectImg) EffectImg->SetActive(false);
    if (passwordUI) passwordUI->SetActive(false);
    EraseFigure();
}

void Ep1_GuestTableEvent::CheckKey() {
    PasswordUI* pad = steps::Pad(passwordUI.Get());
    engine::InputField* field = pad ? pad->Field() : nullptr;
    if (!field) return;
    const std::string typed = field->text;
    if (!steps::DigitsValue(typed)) return;  // not a whole number: no feedback, no count
    if (typed != checkValue) {
        pad->WrongAction();
        ++checkMissCount;
        return;
    }
    openDiary = true;
    steps::DisableSpot(*this, 0);
    steps::EnableSpot(*this, 1);
    if (openKey == kDiaryView) steps::ShowPicture(*this, kDiaryOpen);  // the clasp gives
    if (paperEvent) paperEvent->OpenRelate(1);
    pad->ResetValue();
    if (passwordUI) passwordUI->SetActive(false);
    StoreMilestone();
    // "The lock clicks open." straight away, from the open pages' spot.
    if (openKey == kDiaryView) steps::ReadSpot(*this, 1);
}

void Ep1_GuestTableEvent::OpenPassWord() {
    if (!passwordUI) return;
    // The pad takes as many digits as the diary's code has.
    if (PasswordUI* pad = steps::Pad(passwordUI.Get()))
        pad->OpenFor(static_cast<int>(checkValue.size()));
    else
        passwordUI->SetActive(true);
}

// An unfinished figure is wiped; a closed star stays drawn for good.
void Ep1_GuestTableEvent::EraseFigure() {
    if (solveHint) {
        DrawStar();
        return;
    }
    enterKey.clear();
    MarkJoined();
    if (MyLineRender) {
        MyLineRender->gameObject()->SetActive(false);
        MyLineRender->SetPositionCount(0);
    }
}

void Ep1_GuestTableEvent::DrawLine(int _key) {
    if (solveHint) return;  // the star is closed: the dates only read their lines now
    // Pressing on over the date just joined (or tapping it again) keeps the figure.
    if (!enterKey.empty() && _key == enterKey.back()) return;
    if (!enterKey.empty()) {
        const bool entered = std::find(enterKey.begin(), enterKey.end(), _key) != enterKey.end();
        const bool allowed = !entered && Neighbours(beforeKey, _key);
        const bool accepted =
            enterKey.size() >= kFigureDates ? (allowed || _key == enterKey.front()) : allowed;
        if (!accepted) {
            EraseFigure();
            return;
        }
    }
    lineValue(_key);
}

void Ep1_GuestTableEvent::lineValue(int _key) {
    beforeKey = _key;
    enterKey.push_back(_key);
    if (MyLineRender) {
        const int count = MyLineRender->positionCount() + 1;
        MyLineRender->SetPositionCount(count);
        const int point = _key - kFirstDate;
        if (point >= 0 && static_cast<size_t>(point) < linePoints.size())
            MyLineRender->SetPosition(count - 1, linePoints[static_cast<size_t>(point)]);
    }
    MarkJoined();
    SyncFigure();
    if (enterKey.size() > kFigureDates) OpenHint();
}

void Ep1_GuestTableEvent::OpenHint() {
    solveHint = true;
    StoreMilestone();
}
