#pragma once
// Replay files: a timed, line-based script of input events.
//
//   # comment
//   0.50 touch 0 down 640 360        finger 0 goes down at a screen point
//   0.60 touch 0 move 700 360
//   1.00 touch 0 up                  (optionally "up X Y" or "up @Path")
//   1.20 touch 0 down @Canvas/ActButton   the centre of a named UI object
//   2.0 key down Space
//   2.1 key up Space
//   2.2 pad down A                   a game controller's button (PadButtonName)
//   2.3 pad up A
//   2.4 pad stick 0.8 -0.1           the left stick, -1..1 each way, y up
//   3.0 pause
//   3.5 resume
//   9.0 quit
//
// Times are seconds of run time since the start, non-decreasing. Points are
// screen pixels with the origin at the bottom left, as scripts see touches.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace engine::app {

struct ReplayEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        PadDown,
        PadUp,
        PadStick,
        Pause,
        Resume,
        Quit
    };
    double time = 0;
    Kind kind = Kind::Quit;
    int finger = 0;
    std::optional<Vector2> point;  // touches: an explicit screen point; the stick's position
    std::string target;            // touches: a UI object path, resolved when played
    Key key = Key::None;
    PadButton pad = PadButton::A;
    int line = 0;  // where it came from, for messages
    std::string text;
};

struct Replay {
    std::string label;  // the file name, for messages
    std::vector<ReplayEvent> events;
    bool HasQuit() const;
};

struct ReplayParseResult {
    std::optional<Replay> replay;
    std::string error;  // "FILE:LINE: what is wrong: \"the line\""
};

ReplayParseResult ParseReplay(std::string_view text, const std::string& label);
ReplayParseResult LoadReplayFile(const std::filesystem::path& file);

// One line of the file form, without the newline; parsing it gives the event back.
std::string FormatReplayEvent(const ReplayEvent& event);

}  // namespace engine::app
