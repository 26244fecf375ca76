/*
 * Runs the overlay's three fades and what follows each. A Start method shows the overlay and plays
 * a clip, and the matching End method does the follow-up work: the player's tutorial, the episode
 * 2 opening text or a scene load. StartDark leaves its scene number and load flag in fields
 * because EndDark takes no arguments. Other layers reach the script as a ScreenFade, through a
 * lookup that reads Instance at the time of the call.
 */
#include "ui/BlindAnimation.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "framework/TextOverlay.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/anim/Animator.h"
#include "ui/RoomEvents.h"

ENGINE_REGISTER(BlindAnimation, GameFramework,
                .Field("isAnimPlaying", &BlindAnimation::isAnimPlaying)
                    .Field("isBright", &BlindAnimation::isBright)
                    .Field("_lightEvent", &BlindAnimation::_lightEvent)
                    .Field("CheckNum", &BlindAnimation::CheckNum)
                    .Field("isSceneDark", &BlindAnimation::isSceneDark)
                    .Field("MyUpper", &BlindAnimation::MyUpper)
                    .Field("MyAnim", &BlindAnimation::MyAnim)
                    .Field("MyUIS", &BlindAnimation::MyUIS)
                    .Method("StartTuto", &BlindAnimation::StartTuto)
                    .Method("EndTuto", &BlindAnimation::EndTuto)
                    .Method("ActiveUI", &BlindAnimation::ActiveUI)
                    .Method("StartBright", &BlindAnimation::StartBright)
                    .Method("EndBright", &BlindAnimation::EndBright)
                    .Method("EndDark", &BlindAnimation::EndDark)
                    .Method("OpenNext", &BlindAnimation::OpenNext))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundScreenFade =
    ScreenFade::Find([]() -> ScreenFade* { return BlindAnimation::Instance.Get(); });
}  // namespace

namespace {
// The episode-2 place values: up to 1 the opening text has not been shown yet.
constexpr int kPlaceEp2Greeted = 2;
constexpr int kEp2OpeningText = 1;

// Empty references in the list are skipped, so a scene may leave slots unfilled.
void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (auto& o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void BlindAnimation::Awake() {
    Instance = this;
}

void BlindAnimation::OnDestroy() {
    // Clears the pointer only while it still names this object; otherwise a later overlay that has
    // already published itself would be lost.
    if (Instance == this) Instance = nullptr;
}

void BlindAnimation::Play(const char* state) {
    if (MyAnim)
        MyAnim->Play(state);
    else
        engine::Log::Warning("fade: " + gameObject()->Path() + " has no animator to play \"" + state + "\"");
}

void BlindAnimation::StartTuto() {
    // The listed UI objects stay hidden until ActiveUI is called; EndTuto does not bring them
    // back.
    SetActiveAll(MyUIS, false);
    if (MyUpper) MyUpper->SetActive(true);
    Play("Tuto");
}

void BlindAnimation::EndTuto() {
    if (auto* player = g_kFramework().GetMainPlayer()) player->PlayTuto();
}

void BlindAnimation::ActiveUI() {
    SetActiveAll(MyUIS, true);
}

void BlindAnimation::StartBright() {
    if (MyUpper) MyUpper->SetActive(true);
    Play("Bright");
}

void BlindAnimation::EndBright() {
    if (MyUpper) MyUpper->SetActive(false);
    // Stays empty when the scene has no RoomEvents. An empty optional never equals EPISODE_2, so
    // such a scene returns below.
    std::optional<EPISODE> episode;
    if (RoomEvents* events = RoomEvents::Current()) episode = events->RoomEpisode();
    auto* player = g_kFramework().GetMainPlayer();
    // Values 0 and 1 go on to the opening text. The 2 stored afterwards makes the next fade-in
    // return here, so the text opens once per saved place.
    if (episode != EPISODE::EPISODE_2 || !player || player->mk_placeData > 1) return;
    if (TextOverlay* overlay = TextOverlay::Current()) overlay->OpenTxt(kEp2OpeningText);
    // Set even when no overlay was there to show the text.
    player->mk_placeData = kPlaceEp2Greeted;
}

void BlindAnimation::StartDark(int _sceneNum, bool _sceneDark) {
    if (MyUpper) MyUpper->SetActive(true);
    Play("Dark");
    CheckNum = _sceneNum;
    isSceneDark = _sceneDark;
    if (_sceneDark) engine().PrefetchScene(_sceneNum);  // read while the screen darkens
}

void BlindAnimation::EndDark() {
    // With the flag false the fade simply ends, and the overlay stays active because nothing here
    // hides it.
    if (isSceneDark) engine().LoadScene(CheckNum);
}

void BlindAnimation::OpenNext() {}
