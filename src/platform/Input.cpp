/*
 * Turns input events into a steady per-frame picture of touches, keys and pad buttons. Event calls
 * change the live state at once and mark pending edges; BeginFrame then publishes those edges for
 * one frame and clears them. Pad buttons also act as keys: SetPad counts how many buttons hold a
 * key, and Refresh merges that count with the keyboard's state into held_. The name functions
 * translate between text and the enums and touch none of this state.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <unordered_map>

namespace engine {

namespace {
// Built once, on the first call. Names are stored in lower case, and two may share a key, as
// "back" and "escape" do.
const std::unordered_map<std::string, Key>& KeyNames() {
    static const std::unordered_map<std::string, Key> names = [] {
        std::unordered_map<std::string, Key> m{
            {"escape", Key::Escape}, {"back", Key::Escape},  {"space", Key::Space},
            {"return", Key::Return}, {"enter", Key::Return}, {"backspace", Key::Backspace},
            {"up", Key::Up},         {"down", Key::Down},    {"left", Key::Left},
            {"right", Key::Right},   {"f11", Key::F11},
        };
        // Relies on A to Z being consecutive in Key: i = 2 stores "c" as Key::A + 2, which is
        // Key::C. The digits below need the same of Alpha0 to Alpha9.
        for (int i = 0; i < 26; ++i)
            m[std::string(1, static_cast<char>('a' + i))] = static_cast<Key>(static_cast<int>(Key::A) + i);
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] =
                static_cast<Key>(static_cast<int>(Key::Alpha0) + i);
        return m;
    }();
    return names;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto it = KeyNames().find(lower);
    if (it == KeyNames().end()) return std::nullopt;
    return it->second;
}

std::string KeyName(Key k) {
    switch (k) {
        case Key::Escape:
            return "Escape";
        case Key::Space:
            return "Space";
        case Key::Return:
            return "Return";
        case Key::Backspace:
            return "Backspace";
        case Key::Up:
            return "Up";
        case Key::Down:
            return "Down";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::F11:
            return "F11";
        default:
            break;
    }
    // Letters and digits come from their distance to the start of their range: Key::C is two past
    // Key::A, so 'A' + 2 gives "C". Key::None and Key::Count match neither range and end as
    // "None", a name KeyFromName does not accept.
    int v = static_cast<int>(k);
    if (v >= static_cast<int>(Key::A) && v <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + v - static_cast<int>(Key::A)));
    if (v >= static_cast<int>(Key::Alpha0) && v <= static_cast<int>(Key::Alpha9))
        return std::string(1, static_cast<char>('0' + v - static_cast<int>(Key::Alpha0)));
    return "None";
}

namespace {
constexpr const char* kPadNames[] = {
    "A",      "B",        "X",        "Y",         "Back",    "Start",     "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "StickUp", "StickDown", "StickLeft",    "StickRight"};
// Names are looked up by enum value. This checks only the number of entries, so their order has to
// be kept in step with PadButton by hand.
static_assert(std::size(kPadNames) == static_cast<size_t>(PadButton::Count));
// How far the stick is pushed before it counts as a direction, and how far
// back before it lets go, so a stick resting near the line does not flicker.
constexpr float kStickPress = 0.5f, kStickRelease = 0.35f;
}  // namespace

// The match is exact, unlike KeyFromName: "DPadUp" is found, "dpadup" is not.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadNames); ++i)
        if (name == kPadNames[i]) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::string PadButtonName(PadButton b) {
    // As an unsigned value a negative button becomes huge, so the single upper bound check below
    // covers both ends.
    auto i = static_cast<size_t>(b);
    return i < std::size(kPadNames) ? kPadNames[i] : "None";
}

void InputState::BeginFrame() {
    // Fingers whose end was shown last frame leave before the list is rebuilt, so an end is
    // reported for one frame only.
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.endedReported; }),
        fingers_.end());
    touches_.clear();
    // A finger that went down and up between two frames shows Began for one
    // frame and Ended the next, so no tap is lost.
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        // Movement made before the first report is folded into the Began position. lastPos is set
        // to pos below, so it does not turn up later as a delta.
        t.deltaPosition = f.began ? Vector2{} : f.pos - f.lastPos;
        if (f.began) {
            t.phase = TouchPhase::Began;
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endedReported = true;
        } else if (f.moved && t.deltaPosition.SqrMagnitude() > 0) {
            // Needs a real change of position: a finger that moved and came back between frames is
            // Stationary.
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        f.lastPos = f.pos;
        f.moved = false;
        touches_.push_back(t);
    }
    // A key tapped between two frames has both down_ and up_ set in the same frame, while held_ is
    // already false.
    for (size_t i = 0; i < held_.size(); ++i) {
        down_[i] = pendDown_[i];
        up_[i] = pendUp_[i];
        kbDown_[i] = kbPendDown_[i];
        kbUp_[i] = kbPendUp_[i];
        pendDown_[i] = pendUp_[i] = kbPendDown_[i] = kbPendUp_[i] = false;
    }
    for (size_t i = 0; i < padHeld_.size(); ++i) {
        padDown_[i] = padPendDown_[i];
        padUp_[i] = padPendUp_[i];
        padPendDown_[i] = padPendUp_[i] = false;
    }
    stickMoved_ = stickPendMoved_;
    stickPendMoved_ = false;
}

void InputState::TouchDown(int fingerId, Vector2 pos) {
    lastDevice_ = InputDevice::Touch;
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
    // A second down for a finger that is still on the screen counts as a move, so no second Began
    // appears.
    if (it != fingers_.end() && !it->ended) {
        it->pos = pos;
        it->moved = true;
        return;
    }
    // An ended entry with the same id gives way to the new touch, which keeps one entry per id.
    if (it != fingers_.end()) fingers_.erase(it);
    Finger f{fingerId, pos, pos, true, false, false, false, false};
    fingers_.push_back(f);
}

void InputState::TouchMove(int fingerId, Vector2 pos) {
    for (auto& f : fingers_)
        if (f.id == fingerId && !f.ended) {
            f.pos = pos;
            f.moved = true;
        }
}

// Without a position the finger ends where it was last seen. The entry stays in fingers_ until
// BeginFrame has reported the end.
void InputState::TouchUp(int fingerId, std::optional<Vector2> pos) {
    for (auto& f : fingers_)
        if (f.id == fingerId && !f.ended) {
            if (pos) f.pos = *pos;
            f.ended = true;
        }
}

// Call after changing kbHeld_ or padHolds_. Edges come from the merged state: if the keyboard
// holds Space and a pad button bound to Space goes down and up, held_ stays true and no edge is
// marked.
void InputState::Refresh(Key k) {
    const bool now = kbHeld_[Idx(k)] || padHolds_[Idx(k)] > 0;
    if (now && !held_[Idx(k)]) pendDown_[Idx(k)] = true;
    if (!now && held_[Idx(k)]) pendUp_[Idx(k)] = true;
    held_[Idx(k)] = now;
}

void InputState::KeyDown(Key k) {
    lastDevice_ = InputDevice::Keyboard;
    // Repeated downs for a key already held mark no new edge.
    if (!kbHeld_[Idx(k)]) kbPendDown_[Idx(k)] = true;
    kbHeld_[Idx(k)] = true;
    Refresh(k);
}

void InputState::KeyUp(Key k) {
    if (kbHeld_[Idx(k)]) kbPendUp_[Idx(k)] = true;
    kbHeld_[Idx(k)] = false;
    Refresh(k);
}

// Ignoring an unchanged state keeps padHolds_ balanced. Two buttons bound to one key bring its
// count to 2, and the pad lets go of the key only when both are up.
void InputState::SetPad(PadButton b, bool down) {
    if (padHeld_[Pdx(b)] == down) return;
    padHeld_[Pdx(b)] = down;
    (down ? padPendDown_ : padPendUp_)[Pdx(b)] = true;
    const Key k = bindings_[Pdx(b)];
    if (k == Key::None) return;
    padHolds_[Idx(k)] += down ? 1 : -1;
    Refresh(k);
}

void InputState::PadDown(PadButton b) {
    lastDevice_ = InputDevice::Gamepad;
    SetPad(b, true);
}

void InputState::PadUp(PadButton b) {
    SetPad(b, false);
}

void InputState::PadStick(Vector2 p) {
    p = {std::clamp(p.x, -1.f, 1.f), std::clamp(p.y, -1.f, 1.f)};
    if (p.x == stick_.x && p.y == stick_.y) return;
    stick_ = p;
    stickPendMoved_ = true;
    auto axis = [&](PadButton b, float along) {
        const bool held = padHeld_[Pdx(b)];
        if (!held && along >= kStickPress) {
            lastDevice_ = InputDevice::Gamepad;
            SetPad(b, true);
        } else if (held && along < kStickRelease) {
            SetPad(b, false);
        }
    };
    axis(PadButton::StickRight, p.x);
    axis(PadButton::StickLeft, -p.x);
    axis(PadButton::StickUp, p.y);
    axis(PadButton::StickDown, -p.y);
}

// SetPad looks up bindings_ on release too. Swapping the table first would lower the new key's
// count and leave the old key held.
void InputState::SetPadBindings(const PadBindings& bindings) {
    // Buttons held now let go of their old keys first.
    ReleasePad();
    bindings_ = bindings;
}

void InputState::ReleasePad() {
    for (size_t i = 0; i < padHeld_.size(); ++i) SetPad(static_cast<PadButton>(i), false);
    // The loop above already released the stick's directions; a move is reported only if the stick
    // was off centre.
    if (stick_.x != 0 || stick_.y != 0) stickPendMoved_ = true;
    stick_ = {};
}

void InputState::ReleaseAll() {
    for (auto& f : fingers_)
        if (!f.ended) f.ended = f.canceled = true;
    ReleasePad();
    // KeyUp does nothing visible for keys that are not held, so running it over the whole range is
    // harmless.
    for (size_t i = 0; i < held_.size(); ++i) KeyUp(static_cast<Key>(i));
}

}  // namespace engine
