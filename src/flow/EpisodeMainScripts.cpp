#include "flow/EpisodeMainScripts.h"

#include "data/CDataMgr.h"
#include "data/GamePlayer.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/EventUI.h"
#include "events/NearEvent.h"
#include "framework/CFramework.h"
#include "framework/StayObject.h"
#include "movement/CursorMove.h"
#include "movement/JoyStick.h"
#include "movement/MoveButton.h"
#include "movement/MovePlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/render/FollowCamera.h"
#include "ui/ActUI.h"
#include "ui/BlindAnimation.h"
#include "ui/DiaryUI.h"
#include "ui/ItemUI.h"
#include "ui/MenuControls.h"

namespace {
// The delayed call that hands episode 1 over to the episode-2 scene.
constexpr const char* kGoNextSceneCall = "GoNextScene";
}  // namespace

ENGINE_REGISTER(EpisodeMainScript, PublicMainScript,
                .Field("Joy_Stick", &EpisodeMainScript::Joy_Stick)
                    .Field("eventManager", &EpisodeMainScript::eventManager)
                    .Field("MoveButtons", &EpisodeMainScript::MoveButtons)
                    .Method("EnableCursor", &EpisodeMainScript::EnableCursor)
                    .Method("DisableCursor", &EpisodeMainScript::DisableCursor))
ENGINE_REGISTER(Ep1MainScript, EpisodeMainScript, .Method(kGoNextSceneCall, &Ep1MainScript::GoNextScene))
ENGINE_REGISTER(Ep2MainScript, EpisodeMainScript)

// Each step needs pieces other scenes may lack (a test room has no diary, a
// direct start has no persistent player): a missing piece skips its step and
// the rest of the start-up still runs.
void EpisodeMainScript::Initialize() {
    std::vector<const char*> missing;

    EventUI* eventUI = EventUI::Instance.Get();
    CursorMove* cursor = eventUI ? eventUI->MyCursor.Get() : nullptr;
    if (cursor && cursor->gameObject()->parent())
        CursorObj = cursor->gameObject()->parent();
    else
        missing.push_back(!eventUI  ? "the event UI"
                          : !cursor ? "the event UI's cursor"
                                    : "the cursor's holder");

    if (ActUI* act = ActUI::Instance.Get())
        txtButton = act->txtButton;
    else
        missing.push_back("the action UI");

    g_kDataMgr().BeginNewGameIfReset();
    GamePlayer* player = g_kFramework().GetMainPlayer();
    mainPlayer = player;
    MovePlayer* character = nullptr;
    if (player) {
        player->NowMainScript = this;
        player->Initialize();
        character = player->InPlayer.As<MovePlayer>().Get();
        if (!character) missing.push_back("the character");
    } else {
        missing.push_back("the persistent \"Player\"");
    }

    if (character) {
        engine::Vector2 at = StartPosition(*character);
        character->transform().SetPosition({at.x, at.y, 0});
    }

    engine::FollowCamera* rig = nullptr;
    if (VirtualCamera) {
        rig = VirtualCamera->GetComponent<engine::FollowCamera>();
        if (!rig) rig = VirtualCamera->GetComponentInChildren<engine::FollowCamera>(true);
    }
    if (!rig)
        missing.push_back("the follow camera");
    else if (character)
        rig->Follow = character->gameObject();

    if (EventManager* events = eventManager.Get()) {
        events->Initalize();
        if (JoyStick* stick = events->Joy_Stick.Get())
            stick->Initialize();
        else
            missing.push_back("the event manager's joystick");
    } else {
        missing.push_back("the event manager");
    }

    if (player) {
        if (ItemManager* items = player->ItemMgr.Get()) {
            // The item manager travels with the player from the start scene; the
            // window it keeps in step lives in the episode's interface.
            if (ItemUI* window = engine().FindObjectOfType<ItemUI>(true))
                items->g_kItemUI = window;
            else
                missing.push_back("the item window");
            items->EnterScene();
        } else {
            missing.push_back("the item manager");
        }
    }
    if (DiaryUI* diary = DiaryUI::Instance.Get())
        diary->EnterGame();
    else
        missing.push_back("the diary");

    // The tutorial belongs to the guest room: upstairs a game whose saves lost
    // that it was done (a damaged file) counts it done instead of walking it
    // again, so that its end never moves the saved place back downstairs.
    if (player && !player->tuToClear && IsMainScriptOf(EPISODE::EPISODE_2)) {
        engine::Log::Warning(
            "the tutorial is not marked done upstairs; it belongs to the guest room and "
            "counts as done");
        player->tuToClear = true;
    }
    // Without the persistent player there is no tutorial to walk: show the room.
    if (BlindAnimation* blind = BlindAnimation::Instance.Get()) {
        if (!player || player->tuToClear)
            blind->StartBright();
        else
            blind->StartTuto();
    } else {
        missing.push_back("the fade");
    }

    if (MenuUI* menu = MenuUI::Instance.Get())
        menu->EnterGame();
    else
        missing.push_back("the options menu");

    if (player) AfterStartUp(*player);
    ReportMissing(missing);
}

void EpisodeMainScript::ReportMissing(const std::vector<const char*>& missing) const {
    if (missing.empty()) return;
    std::string line = "scene start of " + gameObject()->Path();
    if (!engine().activeScene().name.empty()) line += " in scene " + engine().activeScene().name;
    line += " skipped the steps of what it did not find: ";
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i) line += ", ";
        line += missing[i];
    }
    engine::Log::Warning(line);
}

void EpisodeMainScript::ViewEventText(NearEvent* _event) {
    if (eventManager) eventManager->ViewEventText(_event);
}

void EpisodeMainScript::ExitEventText(NearEvent* _event) {
    if (eventManager) eventManager->ExitEventText(_event);
}

CursorMove* EpisodeMainScript::Cursor() const {
    return CursorObj ? CursorObj->GetComponentInChildren<CursorMove>(true) : nullptr;
}

void EpisodeMainScript::EnableCursor() {
    if (CursorObj) CursorObj->SetActive(true);
    if (JoyStick* stick = Joy_Stick.Get()) {
        stick->isForCursor = true;
        stick->OpenStick();
    }
    if (CursorMove* cursor = Cursor()) cursor->CanMove = true;
}

void EpisodeMainScript::DisableCursor() {
    CursorMove* cursor = Cursor();
    if (cursor) cursor->CanMove = false;
    if (JoyStick* stick = Joy_Stick.Get()) {
        stick->isForCursor = false;
        stick->CloseStick();
    }
    // The next panel opens with the cursor in its middle.
    if (cursor) cursor->transform().localPosition = {0, 0, 0};
    if (CursorObj) CursorObj->SetActive(false);
}

void Ep1MainScript::Start() {
    if (StayObject* stay = StayObject::Instance.Get()) stay->gameObject()->SetActive(true);
    Initialize();
}

engine::Vector2 Ep1MainScript::StartPosition(MovePlayer& character) {
    if (!character.isFromEp2) return SpawnPos;
    // Back through episode 2's door: once only, the next start is ordinary.
    character.isFromEp2 = false;
    return MovePos;
}

void Ep1MainScript::AfterStartUp(GamePlayer& player) {
    if (player.mk_placeData == 2) Invoke(kGoNextSceneCall, kHandOverDelay);
}

void Ep1MainScript::GoNextScene() {
    engine().LoadScene(kEpisode2Scene);
}
