#include "events/EventManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/GamePlayer.h"
#include "events/EventPanel.h"
#include "events/EventUI.h"
#include "events/ForEventText.h"
#include "events/NearEvent.h"
#include "events/SelectionMark.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "framework/PublicMainScript.h"
#include "movement/MovePlayer.h"
#include "movement/NodeAStar.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/ActUI.h"
#include "ui/BGMControll.h"
#include "ui/HintLine.h"

ENGINE_REGISTER(EventManager, GameFramework,
                .Field("EnterClip", &EventManager::EnterClip)
                    .Field("NowEp", &EventManager::NowEp)
                    .Field("MainScript", &EventManager::MainScript)
                    .Field("_renderCamera", &EventManager::_renderCamera)
                    .Method("Initalize", &EventManager::Initalize)
                    .Method("ForButtonSetText", &EventManager::ForButtonSetText)
                    .Method("SetText", static_cast<void (EventManager::*)()>(&EventManager::SetText))
                    .Method("SetTextKey", static_cast<void (EventManager::*)(int)>(&EventManager::SetText))
                    .Method("ExitEvent", &EventManager::ExitEvent)
                    .Method("EndEvent", &EventManager::EndEvent)
                    .Method("PlaySound", &EventManager::PlaySound)
                    .Method("PlayEffectSound", &EventManager::PlayEffectSound)
                    .Method("CheckPassWord", &EventManager::CheckPassWord))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundRoomEvents =
    RoomEvents::Find([]() -> RoomEvents* { return EventManager::Instance.Get(); });
[[maybe_unused]] const bool kFoundRoomTaps =
    RoomTaps::Find([]() -> RoomTaps* { return EventManager::Instance.Get(); });
}  // namespace

namespace {
engine::AudioSource* Music() {
    BGMControll* bgm = BGMControll::Instance.Get();
    return bgm ? bgm->MyAudio.Get() : nullptr;
}
}  // namespace

std::vector<engine::Rect> EventManager::TapAreas(const NearEvent& e, bool everyState) {
    std::vector<engine::Rect> areas;
    for (auto* c : e.gameObject()->GetComponents<engine::Collider2D>())
        if (everyState || c->enabled()) areas.push_back(c->Bounds());
    for (const engine::Rect& r : Pictures(e, everyState)) areas.push_back(r);
    return areas;
}

std::vector<engine::Rect> EventManager::Pictures(const NearEvent& e, bool everyState) {
    std::vector<engine::Rect> pictures;
    for (auto* r : e.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(everyState)) {
        if (!r->sprite || (e.EffectImg && r->gameObject() == e.EffectImg.Get()) || e.TapPassesThrough(*r))
            continue;
        pictures.push_back(r->Bounds());
    }
    e.StandsFor(pictures);
    return pictures;
}

namespace {
// Edges count: a tap on the picture's outline lands on it.
bool Holds(const engine::Rect& b, engine::Vector2 p) {
    return b.ContainsClosed(p);
}
float ToMiddle(const engine::Rect& b, engine::Vector2 p) {
    return engine::Vector2::Distance(p, {b.x + b.width / 2, b.y + b.height / 2});
}
// The reach of an object: where the child's feet select it.
std::optional<engine::Rect> Reach(const NearEvent& e) {
    std::optional<engine::Rect> area;
    for (auto* c : e.gameObject()->GetComponents<engine::Collider2D>()) {
        if (!c->enabled() || !c->isTrigger) continue;
        const engine::Rect b = c->Bounds();
        if (!area) {
            area = b;
            continue;
        }
        const float x1 = std::max(area->x + area->width, b.x + b.width),
                    y1 = std::max(area->y + area->height, b.y + b.height);
        area->x = std::min(area->x, b.x);
        area->y = std::min(area->y, b.y);
        area->width = x1 - area->x;
        area->height = y1 - area->y;
    }
    return area;
}

MovePlayer* Walker() {
    GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
    return player ? player->InPlayer.As<MovePlayer>().Get() : nullptr;
}
}  // namespace

void EventManager::Awake() {
    Instance = this;
}

void EventManager::TapArea(std::optional<int> key) {
    Press(key);
}

bool EventManager::TapWorld(engine::Vector2 p) {
    NearEvent* chosen = SelectionMark::Selected();
    if (!chosen || ObjectUnder(p) != chosen) return TapRoom(p);
    SetText();
    return true;
}

NearEvent* EventManager::ObjectUnder(engine::Vector2 p) const {
    // What the finger covers is what the player means: a picture before the
    // floor around it, and of overlapping pictures the one whose middle is
    // nearest the finger (a lamp standing in front of the bookshelf).
    NearEvent* best = nullptr;
    float bestDistance = 0;
    auto consider = [&](NearEvent* e, const std::vector<engine::Rect>& areas) {
        for (const engine::Rect& b : areas) {
            if (!Holds(b, p)) continue;
            const float d = ToMiddle(b, p);
            if (!best || d < bestDistance) {
                best = e;
                bestDistance = d;
            }
        }
    };
    for (const auto& ref : nearEvents)
        if (NearEvent* e = ref.Get(); e && e->gameObject()->activeInHierarchy()) consider(e, Pictures(*e));
    if (best) return best;
    for (const auto& ref : nearEvents) {
        NearEvent* e = ref.Get();
        if (!e || !e->gameObject()->activeInHierarchy()) continue;
        std::vector<engine::Rect> own;
        for (auto* c : e->gameObject()->GetComponents<engine::Collider2D>())
            if (c->enabled()) own.push_back(c->Bounds());
        consider(e, own);
    }
    return best;
}

void EventManager::OpenTapped(NearEvent& e) {
    if (Selected() != &e) Select(&e);
    SetText();
}

void EventManager::Initalize() {
    // A missing UI is logged but does not stop the start: the objects are still collected and
    // restored.
    if (EventUI* ui = EventUI::Instance.Get())
        ui->Initialize();
    else
        engine::Log::Error("event manager " + gameObject()->Path() +
                           ": the scene has no EventUI, no panel can open");
    if (ActUI* act = ActUI::Instance.Get()) {
        act->Initialize();
        Joy_Stick = act->myStick;
    } else {
        engine::Log::Error("event manager " + gameObject()->Path() + ": the scene has no ActUI");
    }
    SelectionMark::EnsureInRoom();
    // The UIs come first because the event UI sets ViewText, which an object's panel steps need.
    // The list must be filled before EnterGame walks it.
    CollectEvents();
    EnterGame();
}

void EventManager::CollectEvents() {
    // Emptied first, so a second call neither lists an object twice nor shifts the keys.
    nearEvents.clear();
    // The key is the list size before the append: 0 for the first object, 1 for the second. Scene
    // order therefore decides which record belongs to which object; inserting, removing or
    // reordering one shifts the later keys away from their saved progress.
    for (NearEvent* e : gameObject()->GetComponentsInChildren<NearEvent>()) {
        // The key is known before any restore runs: a restore may store
        // progress for another object whose own restore comes later.
        e->MyKey = static_cast<int>(nearEvents.size());
        nearEvents.emplace_back(e);
        // Set before the object's Initalize, which can then already reach the manager.
        e->Upper = this;
        e->Initalize();
    }
}

void EventManager::EnterGame() {
    if (NowEp != EPISODE::EPISODE_1 && NowEp != EPISODE::EPISODE_2) return;
    GamePlayer* player = g_kFramework().GetMainPlayer();
    if (!player) return;
    // The max keeps a negative count from becoming a huge size_t, which would let every object
    // pass the check below.
    const size_t records = static_cast<size_t>(std::max(0, player->EventCount(NowEp)));
    for (size_t i = 0; i < nearEvents.size(); ++i) {
        if (!nearEvents[i]) continue;
        // With 10 records, indexes 0 to 9 are restored and index 10, logged as object 11, is not.
        if (i >= records) {
            // It would read and write another episode's record: it gets none,
            // and its saves go nowhere.
            engine::Log::Error("event manager " + gameObject()->Path() + ": " +
                               nearEvents[i]->gameObject()->Path() + " is object " + std::to_string(i + 1) +
                               " but " + EnumName(NowEp) + " keeps " + std::to_string(records) +
                               " object records; it is left without saved progress");
            nearEvents[i]->MyKey = -1;
            continue;
        }
        E_Data* record = player->FindEvent(NowEp, static_cast<int>(i));
        if (!record) continue;
        nearEvents[i]->EnterGame(static_cast<int>(record->openNum), static_cast<int>(record->MyKey));
    }
}

engine::AudioSource* EventManager::Audio() const {
    return GetComponent<engine::AudioSource>();
}

void EventManager::PlayOwnSound(const engine::AudioClip& clip) {
    engine::AudioSource* audio = Audio();
    if (!audio) return;
    // One source plays all of the manager's sounds, so a new one cuts off the last.
    audio->Stop();
    audio->SetClip(clip);
    audio->Play();
}

void EventManager::ViewEventText(NearEvent* _event) {
    if (!_event) return;
    std::erase_if(standingAt_, [_event](const engine::Ref<NearEvent>& e) { return !e || e.Get() == _event; });
    standingAt_.emplace_back(_event);
    Select(_event);
}

void EventManager::Select(NearEvent* _event) {
    // The highlight of the object selected before goes: only one shows.
    if (NearEvent* before = NowEvent_.Get(); before && before != _event) before->UnDetectEvent();
    if (_event != NowEvent_.Get()) NowEvent_ = _event;
    if (StartEvent* starter = ViewText.Get())
        starter->StartViewEvent(_event);
    else
        engine::Log::Warning("event manager " + gameObject()->Path() +
                             " has no event starter: nothing can open");
    PlayOwnSound(EnterClip);
}

void EventManager::ExitEventText(NearEvent* _event) {
    std::erase_if(standingAt_, [_event](const engine::Ref<NearEvent>& e) { return !e || e.Get() == _event; });
    if (!_event || _event != NowEvent_.Get()) return;
    if (ViewText) ViewText->ExitEvent();
    if (MainScript) MainScript->DisableCursor();
    // Still inside another object's trigger: the child stands at that one now.
    std::erase_if(standingAt_, [](const engine::Ref<NearEvent>& e) {
        return !e || !e->gameObject()->activeInHierarchy();
    });
    if (!standingAt_.empty()) Select(standingAt_.back().Get());
}

NearEvent* EventManager::Selected() const {
    NearEvent* e = NowEvent_.Get();
    if (!e || !ViewText || !ViewText->isNowReady || ViewText->NowEvent() != e) return nullptr;
    return e->gameObject()->activeInHierarchy() ? e : nullptr;
}

void EventManager::ForButtonSetText() {
    NearEvent* e = Selected();
    if (!e) {
        // The press answers even so: it says there is nothing here to look at.
        if (!SelectionMark::InterfaceCovers()) HintLine::Tell(HintLine::Why::NOTHING_NEAR);
        return;
    }
    if (e->nonText) {
        e->NonTxtAction();
        return;
    }
    // In episode 2 the object with key 5 answers only taps while it shows its second text.
    if (NowEp == EPISODE::EPISODE_2 && e->MyKey == 5 && e->NowTextNum == 1) return;
    SetText();
}

void EventManager::SetText() {
    Press(std::nullopt);
}

void EventManager::SetText(int _key) {
    Press(_key);
}

// A tap, a door's contact or the action button past its own checks. A keyed
// tap (a clickable area's key holder) asks only that the starter is ready;
// the others that the child still stands at the object, whose no-panel
// action runs instead when it has one.
void EventManager::Press(std::optional<int> key) {
    if (key) {
        if (!ViewText || !ViewText->isNowReady) return;
    } else {
        NearEvent* e = Selected();
        if (!e) return;
        if (e->nonText) {
            e->NonTxtAction();
            return;
        }
    }
    if (engine::AudioSource* music = Music()) music->Pause();
    if (key)
        ViewText->ViewEvent(*key);
    else
        ViewText->ViewEvent();
}

EventPanel* EventManager::Panel() const {
    return ViewText ? ViewText->Inner.Get() : nullptr;
}

bool EventManager::AnswerPending() const {
    EventPanel* panel = Panel();
    return panel && panel->nowChanging;
}

bool EventManager::PanelOpen() const {
    return ViewText && ViewText->PanelOpen();
}

bool EventManager::StepBackInPanel() {
    EventPanel* panel = Panel();
    if (!panel || !PanelOpen()) return false;
    if (panel->nowChanging) return true;  // an answer is on its way: it closes the question itself
    if (panel->QuestionPanel && panel->QuestionPanel->activeInHierarchy()) {
        panel->NoButton();
        return true;
    }
    ForEventText* box = panel->_Eventtexts.Get();
    NearEvent* e = panel->NowChargeEvent.Get();
    // A text that waits for the picture's own game (the pins, a pad) goes with the picture.
    if (!box || !box->NowView || (e && e->isTxtStop)) return false;
    box->StopReading();
    return true;
}

void EventManager::ExitEvent() {
    if (AnswerPending()) return;
    // Undoes the pause made by SetText; music that is still playing is left alone.
    if (engine::AudioSource* music = Music(); music && !music->isPlaying()) music->UnPause();
    if (engine::AudioSource* audio = Audio()) audio->Stop();
    if (ViewText) ViewText->CloseEvent();
}

// Ends the event through the starter without touching the music or the manager's own sound, which
// ExitEvent does handle.
void EventManager::EndEvent() {
    if (AnswerPending()) return;
    if (ViewText) ViewText->EndEvent();
}

void EventManager::PlaySound() {
    NearEvent* e = NowEvent_.Get();
    // PlaySound and PlayEffectSound split the objects by effectSound: for a given object at most
    // one of them plays, so calling both does not start its clip twice.
    if (e && e->soundOn && !e->effectSound) PlayOwnSound(e->audioClip);
}

void EventManager::PlayEffectSound() {
    NearEvent* e = NowEvent_.Get();
    if (e && e->soundOn && e->effectSound) PlayOwnSound(e->audioClip);
}

void EventManager::PlayRoomSound(const engine::AudioClip& clip) {
    PlayOwnSound(clip);
}

void EventManager::CheckPassWord() {
    if (NearEvent* e = NowEvent_.Get()) e->CheckKey();
}

void EventManager::ResetCurrentSpot() {
    if (ViewText) ViewText->ResetTxt();
}

void EventManager::AskQuestion() {
    if (EventPanel* panel = Panel()) panel->QuestionOn();
}

namespace {
// The black beside a room narrower than the view is no floor: a thumb that
// slips off the stick there walks the child nowhere.
bool BesideTheRoom(engine::Vector2 p) {
    const engine::FollowCamera* rig = engine::FollowCamera::Active();
    if (!rig || rig->boundsSize.x <= 0 || rig->boundsSize.y <= 0) return false;
    return std::abs(p.x - rig->boundsCenter.x) > rig->boundsSize.x / 2 ||
           std::abs(p.y - rig->boundsCenter.y) > rig->boundsSize.y / 2;
}
}  // namespace

bool EventManager::TapRoom(engine::Vector2 p) {
    MovePlayer* mover = Walker();
    if (!mover || NodeAStar::Instance || PanelOpen() || BesideTheRoom(p)) return false;
    tappedWalk_ = nullptr;
    NearEvent* tapped = ObjectUnder(p);
    // A door on the way would open as she passes and ask to leave the room:
    // the walk goes round every door but the one tapped.
    std::vector<engine::Rect> doors;
    for (const auto& ref : nearEvents)
        if (NearEvent* e = ref.Get();
            e && e != tapped && e->OpensOnArrival() && e->gameObject()->activeInHierarchy())
            if (auto reach = Reach(*e)) doors.push_back(*reach);
    if (tapped) {
        engine::Log::Write("tap lands on " + tapped->gameObject()->Path());
        if (auto reach = Reach(*tapped)) {
            const engine::Vector2 middle{reach->x + reach->width / 2, reach->y + reach->height / 2};
            if (StandsAt(*tapped))
                OpenTapped(*tapped);  // she stands at it already, maybe facing another thing
            else if (mover->WalkInto(*reach, middle, doors))
                tappedWalk_ = tapped;
            return true;
        }
    }
    mover->WalkTo(p, doors);
    return true;
}

void EventManager::Update() {
    // A selection that gives way (an opened lock) goes to the other object
    // the child stands at, once no picture is open.
    if (NearEvent* now = NowEvent_.Get(); now && now->GivesWay() && standingAt_.size() > 1 && !PanelOpen()) {
        for (auto it = standingAt_.rbegin(); it != standingAt_.rend(); ++it) {
            NearEvent* other = it->Get();
            if (other && other != now && !other->GivesWay() && other->gameObject()->activeInHierarchy()) {
                Select(other);
                break;
            }
        }
    }
    NearEvent* target = tappedWalk_.Get();
    if (!target) return;
    MovePlayer* mover = Walker();
    // Arrived: its trigger selected it on the way, or the walk ended inside
    // its reach without crossing into a trigger (she stood in it already).
    const bool arrived = Selected() == target || (mover && !mover->walkingFloor() && StandsAt(*target));
    if (arrived && !PanelOpen()) {
        tappedWalk_ = nullptr;
        if (mover && mover->isMoving) mover->StopMove(mover->isMoving);
        OpenTapped(*target);
    } else if (!mover || !mover->walkingFloor()) {
        tappedWalk_ = nullptr;  // the walk ended short of it
    }
}

bool EventManager::StandsAt(const NearEvent& e) const {
    return std::any_of(standingAt_.begin(), standingAt_.end(),
                       [&](const engine::Ref<NearEvent>& r) { return r.Get() == &e; });
}
