/*
 * Turns the program's arguments into a CommandLineOptions, or into one line of text saying what is
 * wrong with them. A table maps each flag to whether it takes a value and to a setter, which
 * checks that value and stores it in the options. The parser walks the arguments, finds the flag
 * in the table, fetches its value and runs the setter; the first error ends the parse and no
 * options are returned. Rules that span several flags are not checked here, since the flags may
 * come in any order; RunApp checks those once all are known.
 */
#include "platform/app/CommandLine.h"

#include <functional>
#include <map>

#include "platform/app/NumberText.h"

namespace engine::app {

namespace {

using Setter = std::function<std::string(CommandLineOptions&, const std::string& value)>;

// One row of the flag table. A flag with takesValue false has its setter called with an empty
// string, which such setters ignore.
struct Flag {
    bool takesValue;
    Setter set;  // returns an error text, empty when the value is good
};

// Runs end within a day of game time (at 60 frames a second).
constexpr double kMaxSeconds = 86400;
// 86400 s at 60 frames each is 5184000 frames; that number itself is still accepted.
constexpr std::uint64_t kMaxFrames = 86400 * 60;
constexpr size_t kMaxQuoted = 200;

// Shows user text in an error. Text over 200 bytes is cut there and its full size added, so that a
// huge argument cannot flood the message.
std::string Quoted(const std::string& s) {
    if (s.size() > kMaxQuoted)
        return "\"" + s.substr(0, kMaxQuoted) + "...\" (" + std::to_string(s.size()) + " bytes)";
    return "\"" + s + "\"";
}

// "SECONDS:PATH", as --screenshot and --copy-data take it.
std::string TimedPath(const std::string& v, const char* what, double& seconds, std::filesystem::path& path) {
    // The first colon splits the text, so the path may hold colons of its own: "2.5:a:b.png" gives
    // 2.5 seconds and the path "a:b.png".
    auto colon = v.find(':');
    if (colon == std::string::npos) return Quoted(v) + " is not SECONDS:" + what;
    auto s = ParseNumber(std::string_view(v).substr(0, colon));
    // Zero is a valid time here, unlike for --seconds, where a run of no length is refused.
    if (!s || *s < 0 || *s > kMaxSeconds)
        return Quoted(v) + ": " + Quoted(v.substr(0, colon)) + " is not a time in seconds (0 to 86400)";
    std::string rest = v.substr(colon + 1);
    // `what` is a char pointer; making a std::string of the other side compares the text instead
    // of the addresses.
    if (rest.empty())
        return Quoted(v) + " names no " + (what == std::string("FILE") ? "file" : "folder") +
               " after the colon";
    // The outputs are written only after every check has passed, so on an error the caller's
    // values are unchanged.
    seconds = *s;
    path = rest;
    return {};
}

// Makes the setter for a flag that only stores a path. The member pointer picks the field, so
// flags of this kind share one check. Whether the path exists or can be opened is not looked at
// here.
Setter PathInto(std::optional<std::filesystem::path> CommandLineOptions::*member) {
    return [member](CommandLineOptions& o, const std::string& v) -> std::string {
        if (v.empty()) return "needs a path, got an empty one";
        o.*member = v;
        return {};
    };
}

// Built on the first call and never changed afterwards, so the iterators and references the parser
// takes into it stay valid.
const std::map<std::string, Flag, std::less<>>& Flags() {
    static const std::map<std::string, Flag, std::less<>> flags = {
        {"--headless",
         {false,
          [](CommandLineOptions& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--help",
         {false,
          [](CommandLineOptions& o, const std::string&) {
              // This only sets a field and does not stop the parse: "--help --nonsense" still ends
              // in the error for the second argument.
              o.help = true;
              return std::string();
          }}},
        {"--verbose",
         {false,
          [](CommandLineOptions& o, const std::string&) {
              o.verbose = true;
              return std::string();
          }}},
        {"--version",
         {false,
          [](CommandLineOptions& o, const std::string&) {
              o.version = true;
              return std::string();
          }}},
        {"--data-dir", {true, PathInto(&CommandLineOptions::dataDir)}},
        {"--assets", {true, PathInto(&CommandLineOptions::assetsDir)}},
        {"--replay", {true, PathInto(&CommandLineOptions::replayFile)}},
        {"--record", {true, PathInto(&CommandLineOptions::recordFile)}},
        {"--log", {true, PathInto(&CommandLineOptions::logFile)}},
        {"--frame-stats", {true, PathInto(&CommandLineOptions::frameStatsFile)}},
        {"--renderer",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              if (v != "software" && v != "accelerated" && v != "auto")
                  return Quoted(v) + " is not a renderer (software, accelerated or auto)";
              // Kept as text; RunApp turns it into a renderer choice, and uses the display
              // settings when the flag is absent.
              o.renderer = v;
              return {};
          }}},
        {"--draw",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              if (v != "all" && v != "shots") return Quoted(v) + " is not all or shots";
              // Assigned either way, so a later "--draw all" undoes an earlier "--draw shots".
              o.drawOnlyShots = v == "shots";
              return {};
          }}},
        {"--scene",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              auto n = ParseInteger(v);
              // The upper bound also keeps the narrowing to int below from losing anything.
              if (!n || *n < 0 || *n > 100000) return Quoted(v) + " is not a scene number (0, 1, 2, ...)";
              o.scene = static_cast<int>(*n);
              return {};
          }}},
        {"--frames",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              auto n = ParseUnsigned(v);
              if (!n || *n == 0) return Quoted(v) + " is not a positive whole number of frames";
              if (*n > kMaxFrames)
                  return Quoted(v) + " frames run longer than a day (" + std::to_string(kMaxFrames) + ")";
              o.frames = *n;
              return {};
          }}},
        {"--seconds",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              auto s = ParseNumber(v);
              if (!s || *s <= 0) return Quoted(v) + " is not a positive number of seconds";
              if (*s > kMaxSeconds) return Quoted(v) + " seconds is longer than a day (86400)";
              o.seconds = *s;
              return {};
          }}},
        {"--seed",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              auto n = ParseUnsigned(v);
              if (!n) return Quoted(v) + " is not a whole number from 0 up";
              o.seed = *n;
              return {};
          }}},
        {"--screenshot",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              ScreenshotRequest shot;
              if (auto err = TimedPath(v, "FILE", shot.seconds, shot.file); !err.empty()) return err;
              // Each use of the flag adds a request, kept in command line order and not sorted by
              // time.
              o.screenshots.push_back(shot);
              return {};
          }}},
        {"--trace",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              auto colon = v.find(':');
              // A colon at position 0 would mean an empty object name. In "Door:out:1.txt" the
              // object is "Door" and the file "out:1.txt", so an object whose name holds a colon
              // cannot be given.
              if (colon == std::string::npos || colon == 0) return Quoted(v) + " is not OBJECT:FILE";
              if (colon + 1 == v.size()) return Quoted(v) + " names no file after the colon";
              o.traceObject = v.substr(0, colon);
              o.traceFile = v.substr(colon + 1);
              return {};
          }}},
        {"--copy-data",
         {true,
          [](CommandLineOptions& o, const std::string& v) -> std::string {
              DataCopyRequest copy;
              if (auto err = TimedPath(v, "FOLDER", copy.seconds, copy.folder); !err.empty()) return err;
              o.dataCopies.push_back(copy);
              return {};
          }}},
    };
    return flags;
}

}  // namespace

// When a flag that holds a single value is repeated, the last one wins, because its setter simply
// assigns again.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, at their first "=", so "--log=a=b" gives
        // the value "a=b". "--log=" gives a value that is present but empty, which the path setter
        // then refuses.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto it = Flags().find(name);
        if (it == Flags().end()) {
            // rfind with position 0 tests the prefix alone. Anything with a leading dash is
            // reported as an unknown option, the rest as a stray argument.
            if (name.rfind("-", 0) != 0)
                return {std::nullopt, "unexpected argument " + Quoted(args[i]) + " (see --help)"};
            return {std::nullopt, "unknown option " + name + " (see --help)"};
        }
        const Flag& flag = it->second;
        std::string value;
        if (flag.takesValue) {
            if (inlineValue) {
                // A value joined by "=" skips the test below, so this form can pass one that
                // begins with two dashes, such as "--log=--odd.txt".
                value = *inlineValue;
            } else {
                // A following option is a forgotten value, not the value itself.
                if (i + 1 >= args.size() || (args[i + 1].rfind("--", 0) == 0 && args[i + 1].size() > 2))
                    return {std::nullopt, name + " needs a value"};
                // Advancing `i` consumes the value, so the loop does not read it as a flag next. A
                // single dash gets this far: "--seconds -5" is refused by the setter as not
                // positive, not as a missing value.
                value = args[++i];
            }
        } else if (inlineValue) {
            // Even "--headless=" ends here, as an empty inline value still counts as one.
            return {std::nullopt, name + " takes no value"};
        }
        if (std::string err = flag.set(options, value); !err.empty())
            return {std::nullopt, name + ": " + err};
    }
    // The move is needed to avoid a copy, since `options` goes into a braced result and is not
    // itself what is returned.
    return {std::move(options), {}};
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name, not an argument.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// The raw string is printed exactly as laid out, line breaks and indents included. It is not built
// from the flag table, so a new flag or a changed limit or default has to be entered here by hand
// too.
std::string HelpText(std::string_view program) {
    std::string p(program);
    return "usage: " + p + R"( [options]

  --headless              run without a window, one frame every 1/60 s of game time
  --data-dir DIR          the writable data folder (saves, log); default: the user's
                          application data folder
  --assets DIR            the game's assets folder; default: the one installed with the game
  --scene N               open scene N after the start scene's first frame
  --replay FILE           play the timed input events of FILE
  --record FILE           write the input this run receives to FILE, in replay form
  --frames N              end the run after N frames
  --seconds S             end the run after S seconds
  --screenshot S:FILE     save the frame shown at S seconds as a PNG (repeatable)
  --copy-data S:DIR       copy the data folder (saves, preferences, log) as it stands at
                          S seconds into DIR (repeatable)
  --draw all|shots        headless: draw every frame (all, the default) or only the
                          frames the screenshots take (shots; the game itself runs
                          every frame the same, only quicker)
  --log FILE              write the log to FILE; default: <data-dir>/log.txt
  --renderer R            how a window is drawn: software, accelerated or auto (the
                          default, from assets/settings/display.json): the graphics
                          card where there is one, software where OpenGL is itself
                          software
  --frame-stats FILE      write each frame's CPU and wall time to FILE
  --trace OBJECT:FILE     write where OBJECT (a name or a path) is drawn on the
                          screen, frame by frame, to FILE
  --verbose               print every log line on the terminal too (warnings and
                          errors always are)
  --seed N                seed of the game's random numbers (default 0)
  --help                  show this text
  --version               show the game's version

exit codes: 0 the game ended normally, 1 the game could not start or a file could not
be written, 2 bad command line or replay file, 3 a replay line could not be played,
4 no scene could be opened; a script that quits with a code exits with that code.
)";
}

}  // namespace engine::app
