/*
 * Drives a character through a fixed sequence of walking directions without player input.
 * StartTutoMove sets isMoving and starts a chain of routines in which each leg waits, changes
 * goVec and starts the next. Update meanwhile feeds goVec to the character on every frame. The
 * last leg stops the walk and records progress, while EndTuto finishes the tutorial and switches
 * the object off.
 */
#include "movement/TestTutoEvent.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "framework/TextOverlay.h"
#include "movement/MovePlayer.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(
    TestTutoEvent, GameFramework,
    .Method("StartTutoMove", &TestTutoEvent::StartTutoMove).Method("EndTuto", &TestTutoEvent::EndTuto))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundTutorialWalk =
    TutorialWalk::Find([]() -> TutorialWalk* { return TestTutoEvent::Instance.Get(); });
}  // namespace

namespace {
// The walk leaves the place at 1; the episode-2 greeting still waits for 2.
constexpr int kPlaceAfterTutorial = 1;
}  // namespace

void TestTutoEvent::Awake() {
    Instance = this;
    goVec = {0, -1};
}

void TestTutoEvent::OnDestroy() {
    // Cleared only when it still points here, so another instance that has since run Awake stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void TestTutoEvent::Update() {
    if (isMoving) MoveTuto();
}

void TestTutoEvent::MoveTuto() {
    if (moveBody) moveBody->MoveTest(goVec);
}

void TestTutoEvent::StartTutoMove() {
    GamePlayer* main = g_kFramework().GetMainPlayer();
    moveBody = main ? main->InPlayer.As<MovePlayer>() : engine::Ref<MovePlayer>{};
    if (!moveBody) engine::Log::Warning("tutorial: there is no character to walk");
    isMoving = true;
    // The legs last 1.5 + 1 + 1 + 1.5 = 5 seconds in all, and the first uses the downward goVec
    // set in Awake.
    StartRoutine(GoDown(), "GoDown");
}

engine::Routine TestTutoEvent::GoDown() {
    co_await engine::WaitForSeconds(kDownSeconds);
    goVec = {-1, 0};
    StartRoutine(GoLeft(), "GoLeft");
}

engine::Routine TestTutoEvent::GoLeft() {
    co_await engine::WaitForSeconds(kLeftSeconds);
    goVec = {1, 0};
    StartRoutine(GoRight(), "GoRight");
}

engine::Routine TestTutoEvent::GoRight() {
    co_await engine::WaitForSeconds(kRightSeconds);
    goVec = {0, 1};
    StartRoutine(GoUp(), "GoUp");
}

engine::Routine TestTutoEvent::GoUp() {
    co_await engine::WaitForSeconds(kUpSeconds);
    if (TextOverlay* overlay = TextOverlay::Current())
        overlay->OpenTxt(TextOverlay::kTutorialText);
    else
        engine::Log::Warning("tutorial: there is no text overlay to show the tutorial text");
    // Routines run after Update within a frame, so with isMoving cleared here the next Update no
    // longer moves the character.
    if (moveBody) moveBody->StopMove(false);
    isMoving = false;
    // A place reached is never taken back: the walk only marks a first game's.
    if (GamePlayer* main = g_kFramework().GetMainPlayer(); main && main->mk_placeData < kPlaceAfterTutorial)
        main->mk_placeData = kPlaceAfterTutorial;
}

void TestTutoEvent::EndTuto() {
    if (moveBody) moveBody->StopMove(false);
    if (GamePlayer* main = g_kFramework().GetMainPlayer()) main->EndTuto();
    isMoving = false;
    SetEnabled(false);
    // Deactivating the object also stops its routines, so a leg still waiting cannot start the
    // next one.
    gameObject()->SetActive(false);
}
