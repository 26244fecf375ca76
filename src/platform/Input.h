#pragma once
// What the player is doing this frame: touches (the mouse is touch 0), keys.
// Backends and replays write it between frames; scripts only read it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{};  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : int {
    None = 0,
    Escape,  // also the phone's back key
    Space,
    Return,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F11,
    Count
};

// "Space", "A", "5", "Escape"/"Back", "Up"... ; nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(Key k);

// A game controller's buttons (the common layout: A at the bottom, B on the
// right) and its left stick pushed past the middle in each direction.
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};
std::optional<PadButton> PadButtonFromName(std::string_view name);  // "A", "DPadUp", "StickLeft"...
std::string PadButtonName(PadButton b);

// The key each pad button stands for (Key::None: nothing); the game reads keys.
using PadBindings = std::array<Key, static_cast<size_t>(PadButton::Count)>;

// What the player touched last: the screen, the keyboard or a game controller.
enum class InputDevice { Touch, Keyboard, Gamepad };

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class InputState {
public:
    // Frame bookkeeping, called by the engine at the start of each frame after
    // the backend has delivered the frame's events.
    void BeginFrame();

    // Events from the backend or a replay ------------------------------
    void TouchDown(int fingerId, Vector2 pos);
    void TouchMove(int fingerId, Vector2 pos);
    void TouchUp(int fingerId, std::optional<Vector2> pos = {});
    void KeyDown(Key k);
    void KeyUp(Key k);
    // A game controller: a button, and the left stick (-1..1, y up). A button
    // holds the key it is bound to, beside the keyboard's own press of it.
    void PadDown(PadButton b);
    void PadUp(PadButton b);
    void PadStick(Vector2 position);
    void SetPadBindings(const PadBindings& bindings);
    // Focus loss: every finger is cancelled (no tap results) and every key and
    // pad button goes up.
    void ReleaseAll();
    // A controller unplugged: its buttons and stick let go.
    void ReleasePad();

    // Queries for scripts ----------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(Key k) const { return held_[Idx(k)]; }
    bool GetKeyDown(Key k) const { return down_[Idx(k)]; }
    bool GetKeyUp(Key k) const { return up_[Idx(k)]; }
    // The keyboard alone, without what pad buttons hold (for recordings).
    bool GetKeyboardKeyDown(Key k) const { return kbDown_[Idx(k)]; }
    bool GetKeyboardKeyUp(Key k) const { return kbUp_[Idx(k)]; }
    bool GetKeyboardKey(Key k) const { return kbHeld_[Idx(k)]; }
    bool GetPad(PadButton b) const { return padHeld_[Pdx(b)]; }
    bool GetPadDown(PadButton b) const { return padDown_[Pdx(b)]; }
    bool GetPadUp(PadButton b) const { return padUp_[Pdx(b)]; }
    Vector2 padStick() const { return stick_; }
    bool padStickMoved() const { return stickMoved_; }  // this frame
    InputDevice lastDevice() const { return lastDevice_; }

private:
    static size_t Idx(Key k) { return static_cast<size_t>(k); }
    static size_t Pdx(PadButton b) { return static_cast<size_t>(b); }
    // The key as the keyboard and the pad buttons hold it now.
    void Refresh(Key k);
    void SetPad(PadButton b, bool down);
    struct Finger {
        int id;
        Vector2 pos;
        Vector2 lastPos;
        bool began = false;          // went down; not yet reported
        bool ended = false;          // went up
        bool endedReported = false;  // its Ended frame has been seen
        bool canceled = false;       // taken away (focus lost), not lifted
        bool moved = false;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    using KeyFlags = std::array<bool, static_cast<size_t>(Key::Count)>;
    using PadFlags = std::array<bool, static_cast<size_t>(PadButton::Count)>;
    KeyFlags held_{}, down_{}, up_{}, pendDown_{}, pendUp_{};
    KeyFlags kbHeld_{}, kbDown_{}, kbUp_{}, kbPendDown_{}, kbPendUp_{};
    std::array<int, static_cast<size_t>(Key::Count)> padHolds_{};  // pad buttons holding each key
    PadFlags padHeld_{}, padDown_{}, padUp_{}, padPendDown_{}, padPendUp_{};
    PadBindings bindings_{};
    Vector2 stick_{};
    bool stickMoved_ = false, stickPendMoved_ = false;
    InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace engine
