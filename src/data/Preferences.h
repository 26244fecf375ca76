#pragma once
// The player's preferences beyond the four stored options: how fast texts
// print and whether the game fills the screen. They belong to the device, not
// to a game, so they live in their own plain file, "Preferences.json" in the
// data folder (beside the log, outside "Data"): a reset or the ending keeps them.
#include <string>

enum class TextSpeed : int { SLOW = 0, NORMAL = 1, FAST = 2, INSTANT = 3 };

struct Preferences {
    static constexpr const char* kFileName = "Preferences.json";

    TextSpeed textSpeed = TextSpeed::NORMAL;
    bool fullScreen = false;

    // Read on first use; a missing file gives the defaults, a damaged one the
    // defaults and a log line naming it.
    static Preferences& Current();
    // Writes the current preferences; false (and a log line) when it cannot.
    static bool Save();
    // Forgets what was read, so the next use reads the file again (tests).
    static void Forget();

    // Seconds between two letters of a printing text; 0 prints a sentence whole.
    double LetterSeconds() const;
};

// The file's text and back, for the loader and its tests.
std::string PreferencesToJson(const Preferences& p);
// Unknown fields and out-of-range values are left at their defaults; `error`
// says what was wrong.
Preferences PreferencesFromJson(const std::string& text, std::string* error);
