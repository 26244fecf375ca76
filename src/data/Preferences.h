#pragma once
// The player's preferences beyond the four stored options: how fast texts
// print and whether the game fills the screen. They belong to the device, not
// to a game, so they live in their own plain file, "Preferences.json" in the
// data folder (beside the log, outside "Data"): a reset or the ending keeps them.
#include <map>
#include <string>

enum class TextSpeed : int { SLOW = 0, NORMAL = 1, FAST = 2, INSTANT = 3 };

struct Preferences {
    static constexpr const char* kFileName = "Preferences.json";

    TextSpeed textSpeed = TextSpeed::NORMAL;
    bool fullScreen = false;
    // Hints of the game being played: how many were read (each tier of a
    // step once, shown on the end card) and how far each step's were read,
    // by room and step, so they can be read again. A new game clears them.
    int hintsRead = 0;
    std::map<std::string, std::map<std::string, int>> hintsSeen;
    // Marks of the game being played that its six save files have no
    // room for: the tugs the guest room's sheet has taken while still pinned,
    // and the notebook's mark of an entry not yet looked at. They are written
    // with the saves (SaveIfChanged) and a new game clears them.
    int sheetTugs = 0;
    bool notebookNew = false;
    // The closing text has begun: a game left before its end plays the
    // ending again when it is continued (the saves go only once it is read).
    bool endingBegun = false;
    // The language (0 to 4) and the two volumes (0 to 1) the player last had,
    // copied here when the saves go (starting over, the ending): a new game
    // with no options of its own speaks and sounds as the player left it.
    // Negative: never copied (the system's language and the default volumes).
    int language = -1;
    float musicVolume = -1;
    float effectVolume = -1;

    // Read on first use; a missing file gives the defaults, a damaged one the
    // defaults and a log line naming it.
    static Preferences& Current();
    // Writes the current preferences; false (and a log line) when it cannot.
    static bool Save();
    // Writes them when they differ from what the file last held (the saves
    // call it, so a save that changes none of them leaves the file alone).
    static bool SaveIfChanged();
    // The marks of the game being played go (a new game, a reset).
    static void ForgetGameMarks();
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
