/*
 * Turns input events, which may arrive at any point between frames, into a picture that holds
 * still for one frame. The event methods record into fingers_, held_ and the pending key arrays;
 * BeginFrame then publishes touches_, down_ and up_ from them and clears what it has reported.
 * Only GetKey bypasses this step, as held_ changes the moment the event comes in. The name
 * functions translate between keys and text.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace engine {

namespace {
const std::unordered_map<std::string, Key>& KeyNames() {
    static const std::unordered_map<std::string, Key> names = [] {
        std::unordered_map<std::string, Key> m{
            {"escape", Key::Escape}, {"back", Key::Escape},  {"space", Key::Space},
            {"return", Key::Return}, {"enter", Key::Return}, {"backspace", Key::Backspace},
            {"up", Key::Up},         {"down", Key::Down},    {"left", Key::Left},
            {"right", Key::Right},   {"f11", Key::F11},
        };
        // Relies on the letters, and below on the digits, being consecutive in Key: 'c' is i = 2,
        // so it maps to Key::A + 2, which is Key::C. Keep those runs unbroken when adding keys.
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
    int v = static_cast<int>(k);
    if (v >= static_cast<int>(Key::A) && v <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + v - static_cast<int>(Key::A)));
    if (v >= static_cast<int>(Key::Alpha0) && v <= static_cast<int>(Key::Alpha9))
        return std::string(1, static_cast<char>('0' + v - static_cast<int>(Key::Alpha0)));
    // Reached for Key::None and Key::Count. KeyFromName does not know "None", so this result does
    // not convert back.
    return "None";
}

void InputState::BeginFrame() {
    // Fingers whose end was published last frame go now, so scripts had one full frame to see it.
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
        // A new finger has no earlier frame to compare with, so its delta is zero even if it moved
        // before being reported.
        t.deltaPosition = f.began ? Vector2{} : f.pos - f.lastPos;
        if (f.began) {
            t.phase = TouchPhase::Began;
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endedReported = true;
        } else if (f.moved && t.deltaPosition.SqrMagnitude() > 0) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        f.lastPos = f.pos;
        f.moved = false;
        touches_.push_back(t);
    }
    // Down and up last exactly one frame. A key pressed and released between two frames shows both
    // at once, while GetKey is already false.
    for (size_t i = 0; i < held_.size(); ++i) {
        down_[i] = pendDown_[i];
        up_[i] = pendUp_[i];
        pendDown_[i] = pendUp_[i] = false;
    }
}

void InputState::TouchDown(int fingerId, Vector2 pos) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
    // A second down for a finger still on the screen counts as a move, so it does not begin twice.
    if (it != fingers_.end() && !it->ended) {
        it->pos = pos;
        it->moved = true;
        return;
    }
    // Keeps one record per id when an id is reused; the new touch starts again with Began.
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

// Without a position the finger ends where it was last seen. BeginFrame reports the end and
// removes the record later.
void InputState::TouchUp(int fingerId, std::optional<Vector2> pos) {
    for (auto& f : fingers_)
        if (f.id == fingerId && !f.ended) {
            if (pos) f.pos = *pos;
            f.ended = true;
        }
}

void InputState::KeyDown(Key k) {
    // Key repeat sends further downs while the key is held; only the first one counts as a press.
    if (!held_[Idx(k)]) pendDown_[Idx(k)] = true;
    held_[Idx(k)] = true;
}

void InputState::KeyUp(Key k) {
    if (held_[Idx(k)]) pendUp_[Idx(k)] = true;
    held_[Idx(k)] = false;
}

void InputState::ReleaseAll() {
    for (auto& f : fingers_)
        if (!f.ended) f.ended = f.canceled = true;
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) {
            held_[i] = false;
            pendUp_[i] = true;
        }
}

}  // namespace engine
