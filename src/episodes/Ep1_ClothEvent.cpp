/*
 * Runs a tapping game on a covered object, then the object it uncovers. The closed cloth reads its
 * text up to a question; yes starts the game, in which PlayGame counts accepted tugs until
 * EndOpenCloth switches the picture, spots and text over. Two flags steer the rest: isClothOpen
 * picks the branch that OpenEvent and CanGoToNextSen take, and isOpeningCloth lets PlayGame and
 * Update count. Milestones are stored as progress 1 and 2, while an unfinished count is kept in
 * the preferences, so EnterGame restores from both.
 */
#include "episodes/Ep1_ClothEvent.h"

#include <algorithm>
#include <string>

#include "data/GamePlayer.h"
#include "data/Preferences.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "framework/PublicMainScript.h"
#include "movement/CursorMove.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ActUI.h"
#include "ui/UIShaker.h"

ENGINE_REGISTER(Ep1_ClothEvent, NearEvent,
                .Field("MaxClickCount", &Ep1_ClothEvent::MaxClickCount)
                    .Field("MyRender", &Ep1_ClothEvent::MyRender)
                    .Field("holdTaps", &Ep1_ClothEvent::holdTaps)
                    .Field("DollNames", &Ep1_ClothEvent::DollNames))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kOpen = 1, kOpenNoScissors = 4, kFirstTugged = 5;
}  // namespace

const std::string& Ep1_ClothEvent::DisplayName() const {
    auto lan = static_cast<size_t>(CurrentLanguage());
    // The language number is the index into DollNames, so a list that is too short or has an empty
    // entry falls back to the base name.
    if (isClothOpen && lan < DollNames.size() && !DollNames[lan].empty()) return DollNames[lan];
    return NearEvent::DisplayName();
}

void Ep1_ClothEvent::ShowClosed() const {
    // This is the number of pin pictures, zero or negative when the room has none. With 8 pictures
    // it is 3: two tugs show picture 5 + 2 - 1 = 6, and a seventh tug still shows picture 7, the
    // last one.
    const int tugged = static_cast<int>(MyImage.size()) - kFirstTugged;
    if (nowClickCount <= 0 || tugged <= 0) {
        steps::ShowPicture(*this, 0);
        return;
    }
    steps::ShowPicture(*this, kFirstTugged + std::min(nowClickCount, tugged) - 1);
}

void Ep1_ClothEvent::ShowOpen() const {
    const bool taken = isGetScissors && MyImage.size() > static_cast<size_t>(kOpenNoScissors);
    steps::ShowPicture(*this, taken ? kOpenNoScissors : kOpen);
}

CursorMove* Ep1_ClothEvent::Cursor() const {
    GamePlayer* player = steps::MainPlayer();
    PublicMainScript* main = player ? player->NowMainScript.Get() : nullptr;
    if (!main || !main->CursorObj) return nullptr;
    return main->CursorObj->GetComponentInChildren<CursorMove>(true);
}

void Ep1_ClothEvent::CursorPicture(int k) {
    if (CursorMove* cursor = Cursor()) cursor->ChangeImg(k);
}

void Ep1_ClothEvent::RoomShowsOpen() {
    if (MyRender && MyImage.size() > 3) MyRender->sprite = MyImage[3];
}

void Ep1_ClothEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 0) {
        // The tugs of a sheet still pinned are kept beside the saves: a restart
        // or a trip upstairs takes up the count where it stood.
        const int kept = Preferences::Current().sheetTugs;
        // The restored count stays below the maximum, so at least one more tug is needed and
        // EndOpenCloth still runs through PlayGame. With a maximum of 10, a kept 12 becomes 9. The
        // test for a positive maximum also keeps std::clamp from getting an upper bound below its
        // lower one, which is undefined.
        nowClickCount = MaxClickCount > 0 ? std::clamp(kept, 0, MaxClickCount - 1) : 0;
    }
    if (_num != 1 && _num != 2) return;
    isClothOpen = true;
    RoomShowsOpen();
    if (_num == 2) isGetScissors = true;
}

void Ep1_ClothEvent::OpenEvent() {
    NearEvent::OpenEvent();
    if (!isClothOpen) steps::RecordDiary(DiaryType::Ep1_Cloth);
    // Opening the panel starts with no game running; another yes is needed to go on tugging, from
    // the count already reached.
    isOpeningCloth = false;
    if (isClothOpen) {
        ShowOpen();
        steps::DisableSpot(*this, 0);
        steps::EnableSpot(*this, 1);
        NowTextNum = 1;
        if (ForEventText* box = MyTxtBox()) {
            box->ResetNowEvent();
            if (box->viewEvent.size() > 1) box->SetNowEvent(box->viewEvent[1].Get());
        }
        if (isGetScissors)
            steps::DisableSpot(*this, 2);
        else
            steps::EnableSpot(*this, 2);
    } else {
        ShowClosed();
        steps::EnableSpot(*this, 0);
        steps::DisableSpot(*this, 1);
        steps::DisableSpot(*this, 2);
    }
}

void Ep1_ClothEvent::StartTxt() {
    NearEvent::StartTxt();
    if (NowTextNum != 1) return;
    steps::RecordDiary(DiaryType::Ep1_ClothDoll);
    steps::ShowPicture(*this, 2);
}

bool Ep1_ClothEvent::CanGoToNextSen(int _senNum) {
    if (isClothOpen) {
        // The flag is set before anything else, so the item, the diary entry and progress 2 come
        // once, however often text 2 is read.
        if (NowTextNum == 2 && !isGetScissors) {
            isGetScissors = true;
            steps::GainItem(ItemType::SCISSORS);
            steps::DisableSpot(*this, 2);
            steps::RecordDiary(DiaryType::Ep1_Scissor);
            steps::StoreProgress(*this, kEp, 2);
            ShowOpen();
        }
        return NearEvent::CanGoToNextSen(_senNum);
    }
    if (_senNum == 3) {
        // Sentence 3 of the closed cloth is never passed by advancing. isPanelOpen is true from
        // the yes until EndText, which keeps the question from being asked again during the game.
        if (!isPanelOpen) CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_ClothEvent::EscapeText() {
    NearEvent::EscapeText();
    isOpeningCloth = false;
}

void Ep1_ClothEvent::PlayGame() {
    NearEvent::PlayGame();
    // A tap counts only while the game runs and the cooldown is over; one that comes too early is
    // dropped, not queued.
    if (!isOpeningCloth || !readyClick) return;
    ++nowClickCount;
    Preferences::Current().sheetTugs = nowClickCount;
    ShowTugs();
    // The last tug skips the closed picture, because EndOpenCloth below shows the open one.
    if (nowClickCount < MaxClickCount) ShowClosed();
    // The routine sets readyClick again only after its wait, so clearing the flag just below is
    // not undone at once. A routine still waiting when the game ends does no harm: PlayGame also
    // checks isOpeningCloth.
    StartRoutine(DelayOpening(), "DelayOpening");
    readyClick = false;
    if (EventPanel* panel = MyPanel())
        if (auto* shaker = panel->GetComponentInParent<UIShaker>()) shaker->StartShake();
    if (EventManager* mgr = Upper ? Upper.Get() : EventManager::Instance.Get()) mgr->PlayEffectSound();
    if (nowClickCount >= MaxClickCount) EndOpenCloth();
}

void Ep1_ClothEvent::ShowTugs() {
    // Each tug shows how far the sheet has come: the count under the sentence
    // that asked for the tugs, which a tug while it types finishes at once.
    ForEventText* box = MyTxtBox();
    if (!box) return;
    box->CompleteSentence();
    box->SetNote(std::to_string(nowClickCount) + " / " + std::to_string(MaxClickCount));
}

engine::Routine Ep1_ClothEvent::DelayOpening() {
    co_await engine::WaitForSeconds(kTapCooldown);
    readyClick = true;
}

void Ep1_ClothEvent::SelectYes() {
    NearEvent::SelectYes();
    // Must be set for the whole game, since CanGoToNextSen would otherwise raise the question
    // again at sentence 3.
    isPanelOpen = true;
    StartOpenCloth();
}

void Ep1_ClothEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_ClothEvent::EndText() {
    isPanelOpen = false;
    if (NowTextNum == 1) ShowOpen();
    CursorPicture(0);
}

void Ep1_ClothEvent::StartOpenCloth() {
    isOpeningCloth = true;
    // Walking away from a running game stops it through EscapeText.
    isViewText = true;
    PauseTxt();
    // The first tug is accepted at once; the cooldown applies only between tugs.
    readyClick = true;
    CursorPicture(1);
}

void Ep1_ClothEvent::EndOpenCloth() {
    CursorPicture(0);
    // Set before ShowName below, because DisplayName gives the doll's name only once this flag is
    // true.
    isClothOpen = true;
    isOpeningCloth = false;
    Preferences::Current().sheetTugs = 0;  // the progress number says it all now
    UnPauseTxt();
    NowTextNum = 1;
    ShowOpen();
    steps::DisableSpot(*this, 0);
    steps::EnableSpot(*this, 1);
    steps::EnableSpot(*this, 2);
    RoomShowsOpen();
    // The closed sheet's spot is gone with the sheet: a press no longer reads
    // "a white sheet covers something small" over the doll, it asks for a spot.
    if (ForEventText* box = MyTxtBox()) box->SetNowEvent(nullptr);
    if (EventPanel* panel = MyPanel()) panel->ShowName();
    steps::RecordDiary(DiaryType::Ep1_OpenCloth);
    steps::StoreProgress(*this, kEp, 1);
}

bool Ep1_ClothEvent::ActionHeld() const {
    ActUI* act = ActUI::Instance.Get();
    engine::GameObject* button = act && act->txtButton ? act->txtButton.Get() : nullptr;
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    // A missing or hidden button counts as not held, even while its shortcut key is down.
    if (!b || !button->activeInHierarchy()) return false;
    if (b->pressed()) return true;
    return b->shortcut != engine::Key::None && engine().input().GetKey(b->shortcut);
}

void Ep1_ClothEvent::Update() {
    // Only while this cloth's game runs in the open panel.
    if (!holdTaps || !isOpeningCloth || !readyClick || !isTxtStop) return;
    // PlayGame clears readyClick, so a held button gives one tug per cooldown and not one per
    // frame. With a maximum of 10 and no tugs yet, holding takes about 9 x 0.5 = 4.5 seconds, as
    // the first tug does not wait.
    if (ActionHeld()) PlayGame();
}
