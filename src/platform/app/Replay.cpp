/*
 * Converts between replay text and events in both directions. ParseReplay cuts the text into lines
 * and words, checks the time, then hands the words to the helper for touch, key or pad, which
 * fills the event in place and returns an error text, empty on success. The first bad line ends
 * the parse and no partial replay is returned. FormatReplayEvent writes the same line form back,
 * so a change to the grammar has to be made on both sides.
 */
#include "platform/app/Replay.h"

#include <cmath>

#include "platform/Files.h"
#include "platform/app/NumberText.h"

namespace engine::app {

namespace {

constexpr int kMaxFinger = 9;
// Screen pixels: far beyond any screen, and well inside what a float holds.
constexpr double kMaxCoordinate = 1e6;
// A replay that only ends after a day of game time never ends in practice.
constexpr double kMaxTime = 86400;
// Lines and words quoted in error messages are cut to this many bytes.
constexpr size_t kMaxQuoted = 200;

// Splits on spaces and tabs. The pieces are views into the line, so they live only as long as its
// text, and none is ever empty. A '#' starts a comment only at the start of a word: "@Menu#2"
// stays whole.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;  // the rest is a comment
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::string Q(std::string_view s) {
    // A line of 250 bytes is quoted as its first 200, then an ellipsis and the full size.
    if (s.size() > kMaxQuoted)
        return "\"" + std::string(s.substr(0, kMaxQuoted)) + "...\" (" + std::to_string(s.size()) + " bytes)";
    return "\"" + std::string(s) + "\"";
}

// Reads "X Y" or "@Path" starting at tokens[at]; returns an error text.
std::string ReadPoint(const std::vector<std::string_view>& t, size_t at, ReplayEvent& e) {
    if (at >= t.size()) return "needs a point \"X Y\" or \"@Path/To/Object\"";
    // Words are never empty, so the first character can be read without a length check.
    if (t[at][0] == '@') {
        e.target = std::string(t[at].substr(1));
        if (e.target.empty()) return "\"@\" needs the path of a UI object";
        // The path is one word, so an object name with a space in it fails here as unexpected
        // text.
        return at + 1 == t.size() ? std::string() : "unexpected " + Q(t[at + 1]) + " after the object path";
    }
    if (at + 1 >= t.size()) return "needs a point \"X Y\" or \"@Path/To/Object\"";
    auto x = ParseNumber(t[at]), y = ParseNumber(t[at + 1]);
    if (!x) return Q(t[at]) + " is not a number";
    if (!y) return Q(t[at + 1]) + " is not a number";
    // ParseNumber has already refused infinities and NaN, so a size comparison is enough before
    // narrowing to float.
    for (double v : {*x, *y})
        if (std::fabs(v) > kMaxCoordinate)
            return "the point " + Q(t[at]) + " " + Q(t[at + 1]) + " lies beyond " +
                   FormatNumber(kMaxCoordinate, 0) + " pixels";
    e.point = Vector2{static_cast<float>(*x), static_cast<float>(*y)};
    return at + 2 == t.size() ? std::string() : "unexpected " + Q(t[at + 2]) + " after the point";
}

std::string ParseTouch(const std::vector<std::string_view>& t, ReplayEvent& e) {
    if (t.size() < 3) return "a touch needs a finger and down, move or up";
    auto finger = ParseInteger(t[2]);
    // Checked as a 64-bit value, so the cast to int below cannot lose anything.
    if (!finger || *finger < 0 || *finger > kMaxFinger)
        return "finger " + Q(t[2]) + " is not a number from 0 to " + std::to_string(kMaxFinger);
    e.finger = static_cast<int>(*finger);
    if (t.size() < 4) return "a touch needs down, move or up after the finger";
    if (t[3] == "down") {
        e.kind = ReplayEvent::Kind::TouchDown;
        return ReadPoint(t, 4, e);
    }
    if (t[3] == "move") {
        e.kind = ReplayEvent::Kind::TouchMove;
        return ReadPoint(t, 4, e);
    }
    if (t[3] == "up") {
        e.kind = ReplayEvent::Kind::TouchUp;
        // A bare "up" leaves both point and target empty, which the player passes on as a lift
        // without a position.
        return t.size() == 4 ? std::string() : ReadPoint(t, 4, e);
    }
    return "touch action " + Q(t[3]) + " is not down, move or up";
}

std::string ParseKey(const std::vector<std::string_view>& t, ReplayEvent& e) {
    if (t.size() < 4) return "a key event needs down or up and a key name";
    if (t[2] == "down")
        e.kind = ReplayEvent::Kind::KeyDown;
    else if (t[2] == "up")
        e.kind = ReplayEvent::Kind::KeyUp;
    else
        return "key action " + Q(t[2]) + " is not down or up";
    auto key = KeyFromName(t[3]);
    // None and Count are refused even if the name lookup yields them, as neither stands for a key.
    if (!key || *key == Key::None || *key == Key::Count) return "unknown key " + Q(t[3]);
    e.key = *key;
    return t.size() == 4 ? std::string() : "unexpected " + Q(t[4]) + " after the key";
}

std::string ParsePad(const std::vector<std::string_view>& t, ReplayEvent& e) {
    if (t.size() < 4) return "a pad event needs down, up or stick and a button or a position";
    if (t[2] == "stick") {
        e.kind = ReplayEvent::Kind::PadStick;
        // Exactly five words: time, pad, stick, x and y. A missing and an extra number get the
        // same message.
        if (t.size() != 5) return "a stick position is two numbers from -1 to 1";
        auto x = ParseNumber(t[3]), y = ParseNumber(t[4]);
        if (!x || !y || *x < -1 || *x > 1 || *y < -1 || *y > 1)
            return "a stick position is two numbers from -1 to 1";
        e.point = Vector2{static_cast<float>(*x), static_cast<float>(*y)};
        return {};
    }
    if (t[2] == "down")
        e.kind = ReplayEvent::Kind::PadDown;
    else if (t[2] == "up")
        e.kind = ReplayEvent::Kind::PadUp;
    else
        return "pad action " + Q(t[2]) + " is not down, up or stick";
    auto button = PadButtonFromName(t[3]);
    if (!button) return "unknown pad button " + Q(t[3]);
    e.pad = *button;
    return t.size() == 4 ? std::string() : "unexpected " + Q(t[4]) + " after the button";
}

}  // namespace

bool Replay::HasQuit() const {
    for (auto& e : events)
        if (e.kind == ReplayEvent::Kind::Quit) return true;
    return false;
}

ReplayParseResult ParseReplay(std::string_view text, const std::string& label) {
    Replay replay;
    replay.label = label;
    int lineNo = 0;
    double last = 0;
    size_t pos = 0;
    // The test is <= so that the piece after the last newline is read too; when no newline is
    // left, pos jumps to size + 1, which ends the loop. An empty text counts as one empty line.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Files with CRLF line ends leave a carriage return here, which would otherwise stick to
        // the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto t = Tokens(line);
        if (t.empty()) continue;

        // Puts the label and line number first and the quoted line last, so the helpers return
        // only the middle part.
        auto fail = [&](const std::string& what) {
            return ReplayParseResult{std::nullopt,
                                     label + ":" + std::to_string(lineNo) + ": " + what + ": " + Q(line)};
        };
        ReplayEvent e;
        e.line = lineNo;
        e.text = std::string(line);
        auto time = ParseNumber(t[0]);
        if (!time) return fail(Q(t[0]) + " is not a time in seconds");
        if (*time < 0) return fail("the time must not be negative");
        if (*time > kMaxTime)
            return fail("the time must be at most " + FormatNumber(kMaxTime, 0) + " seconds (a day)");
        // Equal times are allowed and keep the file order, so 1.0 may follow 1.0 but 0.9 may not.
        // The player relies on this order, since it stops at the first event that is not yet due.
        if (*time < last)
            return fail("the time " + std::string(t[0]) + " is before the previous event's " +
                        FormatNumber(last, 6));
        e.time = last = *time;
        if (t.size() < 2) return fail("no event after the time");

        std::string err;
        const std::string_view verb = t[1];
        if (verb == "touch") {
            err = ParseTouch(t, e);
        } else if (verb == "key") {
            err = ParseKey(t, e);
        } else if (verb == "pad") {
            err = ParsePad(t, e);
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            e.kind = verb == "pause"    ? ReplayEvent::Kind::Pause
                     : verb == "resume" ? ReplayEvent::Kind::Resume
                                        : ReplayEvent::Kind::Quit;
            if (t.size() > 2) err = "unexpected " + Q(t[2]) + " after " + std::string(verb);
        } else {
            err = "unknown event " + Q(verb) + " (touch, key, pad, pause, resume or quit)";
        }
        // The event is stored only when its whole line passed, so half-filled ones are dropped.
        if (!err.empty()) return fail(err);
        replay.events.push_back(std::move(e));
    }
    return {std::move(replay), {}};
}

ReplayParseResult LoadReplayFile(const std::filesystem::path& file) {
    std::string err;
    auto text = Files::ReadAllText(file, &err);
    if (!text) return {std::nullopt, "cannot read the replay " + file.string() + ": " + err};
    return ParseReplay(*text, file.string());
}

// Times keep four decimals: 1.23456 becomes 1.2346, slightly later than the real time, which the
// player's slack makes up for.
std::string FormatReplayEvent(const ReplayEvent& e) {
    std::string s = FormatNumber(e.time, 4) + " ";
    auto point = [&]() -> std::string {
        // A target path wins over a point, as it does on playback.
        if (!e.target.empty()) return " @" + e.target;
        if (e.point) return " " + FormatNumber(e.point->x, 3) + " " + FormatNumber(e.point->y, 3);
        return {};
    };
    std::string finger = "touch " + std::to_string(e.finger);
    switch (e.kind) {
        case ReplayEvent::Kind::TouchDown:
            return s + finger + " down" + point();
        case ReplayEvent::Kind::TouchMove:
            return s + finger + " move" + point();
        case ReplayEvent::Kind::TouchUp:
            return s + finger + " up" + point();
        case ReplayEvent::Kind::KeyDown:
            return s + "key down " + KeyName(e.key);
        case ReplayEvent::Kind::KeyUp:
            return s + "key up " + KeyName(e.key);
        case ReplayEvent::Kind::PadDown:
            return s + "pad down " + PadButtonName(e.pad);
        case ReplayEvent::Kind::PadUp:
            return s + "pad up " + PadButtonName(e.pad);
        case ReplayEvent::Kind::PadStick:
            // A stick event has to carry its point; ParsePad and the recorder both set it.
            return s + "pad stick " + FormatNumber(e.point->x, 3) + " " + FormatNumber(e.point->y, 3);
        case ReplayEvent::Kind::Pause:
            return s + "pause";
        case ReplayEvent::Kind::Resume:
            return s + "resume";
        case ReplayEvent::Kind::Quit:
            return s + "quit";
    }
    return s;
}

}  // namespace engine::app
