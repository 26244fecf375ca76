#pragma once
// The options menu page and the small screen controls around the rooms:
// panels that open and close, the menu opener on the back key, markers.
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "data/OptionHolders.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Image;
}  // namespace engine

class SoundEdit;
class JoyStick;
class GamePlayer;

// Marks a sub-panel that the menu opener closes before the menu itself.
class ChildPanel : public GameFramework {};

class MenuUI : public GameFramework, public OptionMenu {
public:
    static inline engine::Ref<MenuUI> Instance;

    std::vector<engine::Ref<SoundEdit>> MyEditors;  // music slider, then effect slider
    std::vector<engine::Ref<engine::Button>> LanguageButtons;
    engine::Ref<engine::Button> ExitButton;
    // The text speed's buttons (slow, normal, fast, instant) and full screen's
    // (off, on); the current choice of each row, and the language, is marked.
    std::vector<engine::Ref<engine::Image>> SpeedButtons;
    std::vector<engine::Ref<engine::Image>> FullScreenButtons;

    // The yes/no box the reset and the quit buttons ask first, with the two
    // questions it can show.
    engine::Ref<engine::GameObject> ConfirmPanel;
    engine::Ref<engine::GameObject> ResetQuestion;
    engine::Ref<engine::GameObject> QuitQuestion;

    void Awake() override { Instance = this; }
    // Marks the choices; where the game cannot quit (a browser page) the quit button is gone.
    void OnEnable() override;
    // Show the question; the reset or the quit happens only on yes.
    void AskReset();
    void AskQuit();
    void ConfirmYes();
    void ConfirmNo();
    // The reset's or the quit's question is up.
    bool Asking() const;
    void ChangeTextSpeed(int _speed);
    void ChangeFullScreen(int _on);
    // Marks the current language, text speed and full screen.
    void MarkChoices();

    void Initialize() {}
    // Hands the sliders to the volume holder, applies the stored volumes and language.
    void EnterGame() override;
    void ChangeLan(int _key);
    void ExitGame();
    void ResetData();

private:
    enum class Pending { NONE, RESET, QUIT };
    void Ask(Pending what);
    Pending pending_ = Pending::NONE;
};

// Opens and closes the menu panel (P on desktop), closing open sub-panels
// first. The back key (Escape; the phone's back key) closes whatever is on
// top, step by step, and opens the menu when nothing is.
class OpenMenu : public GameFramework {
public:
    std::vector<engine::Ref<::ChildPanel>> children;
    engine::Ref<engine::GameObject> ChildPanel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void changeActive();
    void Back();
    // The desktop's hint key (H): opens the notebook on the room's hint, or
    // asks again while a hint shows.
    void AskHint();

private:
    bool MenuOpen() const;
    // The pad or a full-screen text lies over the screen.
    static bool Covered();
    // The room's stick, told when the menu opens and closes (JoyStick::HoldKeys).
    engine::Ref<JoyStick> stick_;
    bool keysHeld_ = false;
};

// Hides its sub-panels (and its panel, if set) on the first frame.
class OpenCanvas : public GameFramework {
public:
    std::vector<engine::Ref<::ChildPanel>> children;
    engine::Ref<engine::GameObject> ChildPanel;

    void Awake() override;
    void Start() override;
};

class InGameUI : public GameFramework {
public:
    static inline engine::Ref<InGameUI> Instance;
    void Awake() override;
};

// The upper utility bar, hidden while an event panel is open.
class UpUtillUI : public GameFramework {
public:
    void ChangeActive() { gameObject()->SetActive(!gameObject()->activeSelf()); }
};

class OnOffButton : public GameFramework {
public:
    void ChangActive() { gameObject()->SetActive(!gameObject()->activeSelf()); }
};

// Copies its label on the first frame; nothing else.
class EditSpeed : public GameFramework {
public:
    engine::Ref<GamePlayer> _player;
    engine::Ref<engine::Text> text;
    std::string saveData;
    void Start() override;
    void ChangeValue() {}
};

class ChooseSystem : public GameFramework {};
class BackBlink : public GameFramework {};

// Lays its image out as a line from pointA to pointB when the "5" key goes down.
class LineImage : public GameFramework {
public:
    float lineWidth = 1;
    engine::Vector3 pointA{};
    engine::Vector3 pointB{};

    void Start() override;
    void Update() override;
    void DrawLine();

private:
    engine::Ref<engine::RectTransform> imageRectTransform;
};
