#pragma once
// The full-screen overlay that opens and closes scenes: the first-game
// tutorial fade, the ordinary fade-in ("Bright") and the fade-out ("Dark")
// that can end by loading another scene. The overlay (MyUpper) carries an
// Image and an Animator with the controller "blind"; its clips "Tuto",
// "Bright" and "Dark" call EndTuto, EndBright and EndDark when they finish,
// which the animator finds here on the overlay's parent. This script sits on
// that parent so it is created (and publishes Instance) while the overlay is
// still hidden. Give the overlay's Image `raycastTarget: false`: it stays
// active, transparent, after the tutorial fade.
#include <vector>

#include "base/GameFramework.h"
#include "data/ProgressHooks.h"
#include "platform/Ref.h"

namespace engine {
class Animator;
}

class BlindAnimation : public GameFramework, public ScreenFade {
public:
    static inline engine::Ref<BlindAnimation> Instance;

    bool isAnimPlaying = false;
    bool isBright = false;
    engine::Ref<engine::Component> _lightEvent;  // kept for the scenes; nothing reads it
    int CheckNum = 0;
    bool isSceneDark = false;
    engine::Ref<engine::GameObject> MyUpper;
    engine::Ref<engine::Animator> MyAnim;
    std::vector<engine::Ref<engine::GameObject>> MyUIS;

    void Awake() override;
    void OnDestroy() override;

    void StartTuto();
    void EndTuto();
    void ActiveUI() override;
    void StartBright();
    void EndBright();
    void StartDark(int _sceneNum, bool _sceneDark);
    void EndDark();
    void OpenNext();

private:
    void Play(const char* state);
};
