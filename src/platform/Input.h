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
    // Focus loss: every finger is cancelled (no tap results) and every key goes up.
    void ReleaseAll();

    // Queries for scripts ----------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(Key k) const { return held_[Idx(k)]; }
    bool GetKeyDown(Key k) const { return down_[Idx(k)]; }
    bool GetKeyUp(Key k) const { return up_[Idx(k)]; }

private:
    static size_t Idx(Key k) { return static_cast<size_t>(k); }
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
    std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{}, pendDown_{}, pendUp_{};
};

}  // namespace engine
