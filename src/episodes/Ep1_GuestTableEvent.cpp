#include "episodes/Ep1_GuestTableEvent.h"

#include <algorithm>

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
                    .Field("paperEvent", &Ep1_GuestTableEvent::paperEvent))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kDiaryView = 0, kCalendarView = 1;
constexpr int kLockedText = 0, kPagesText = 1, kCalendarText = 2, kOverviewText = 8;
constexpr int kFirstDate = 3, kLastDate = 7;
constexpr int kCalendarSpots = 6;
constexpr size_t kFigureDates = 5;
// The diary view's pictures: the cover with its number lock, and the diary
// lying open, which is what the view shows once its code has been typed.
constexpr int kDiaryCover = 0, kDiaryOpen = 2;
}  // namespace

bool Ep1_GuestTableEvent::Neighbours(int from, int to) {
    // The closed chain 3-5-6-4-7-3.
    static constexpr int kNext[5][2] = {{5, 7}, {6, 7}, {3, 6}, {4, 5}, {3, 4}};
    if (from < kFirstDate || from > kLastDate) return false;
    const int* n = kNext[from - kFirstDate];
    return to == n[0] || to == n[1];
}

void Ep1_GuestTableEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 2) {
        openDiary = true;
        if (paperEvent) paperEvent->OpenRelate(1);
    } else if (_num == 1) {
        solveHint = true;
    }
    if (PasswordUI* pad = PasswordUI::Instance.Get()) passwordUI = pad->gameObject();
}

void Ep1_GuestTableEvent::LayOut(int spot, int entry) {
    ForEventText* box = steps::TextBox(*this);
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
    if (EventPanel* panel = steps::Panel(*this)) {
        panel->ChangeValue(0, DiaryPos, static_cast<float>(UpScale));
        panel->ChangeValue(1, CalenderPos, static_cast<float>(UpScale));
    }
    steps::ShowPicture(*this, 7);
    NowTextNum = kOverviewText;
    if (ForEventText* box = steps::TextBox(*this)) box->ResetNowEvent();
}

void Ep1_GuestTableEvent::OpenEvent(int _key) {
    openKey = _key;
    steps::DisableAllSpots(*this);
    if (_key == kCalendarView) {
        steps::ShowPicture(*this, 1);
        for (int i = 0; i < kCalendarSpots; ++i) LayOut(i, i + 2);
        for (int i = 0; i < kCalendarSpots; ++i) steps::EnableSpot(*this, i);
        steps::RecordDiary(DiaryType::Ep1_Calender);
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
}

void Ep1_GuestTableEvent::StartTxt() {
    NearEvent::StartTxt();
    if (openKey != kDiaryView && solveHint) steps::SetSentence(*this, 1);
    if (NowTextNum == kPagesText && openDiary) {
        steps::DisableAllSpots(*this);
        steps::ShowPicture(*this, kDiaryOpen);
    }
}

bool Ep1_GuestTableEvent::DiaryGate(int s) {
    if (!openDiary) {
        if (s == 1) {
            OpenPassWord();
            return false;
        }
        return NearEvent::CanGoToNextSen(s);
    }
    if (NowTextNum == kPagesText) {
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
        DrawLine(a);
        steps::SetSentence(*this, 0);
        return true;
    }
    return solveHint && _senNum < GetSenCount(a);
}

void Ep1_GuestTableEvent::EndText() {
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
    steps::StoreProgress(*this, kEp, 2);
}

void Ep1_GuestTableEvent::OpenPassWord() {
    if (passwordUI) passwordUI->SetActive(true);
}

void Ep1_GuestTableEvent::EraseFigure() {
    enterKey.clear();
    if (MyLineRender) {
        MyLineRender->gameObject()->SetActive(false);
        MyLineRender->SetPositionCount(0);
    }
}

void Ep1_GuestTableEvent::DrawLine(int _key) {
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
    if (enterKey.empty() && MyLineRender) MyLineRender->gameObject()->SetActive(true);
    beforeKey = _key;
    enterKey.push_back(_key);
    if (MyLineRender) {
        const int count = MyLineRender->positionCount() + 1;
        MyLineRender->SetPositionCount(count);
        const int point = _key - kFirstDate;
        if (point >= 0 && static_cast<size_t>(point) < linePoints.size())
            MyLineRender->SetPosition(count - 1, linePoints[static_cast<size_t>(point)]);
    }
    if (enterKey.size() > kFigureDates) OpenHint();
}

void Ep1_GuestTableEvent::OpenHint() {
    solveHint = true;
    steps::StoreProgress(*this, kEp, 1);
}
