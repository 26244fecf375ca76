#pragma once
// A room's puzzle chain, read from its hint file (assets/hints/<Room>.json,
// docs/hints.md): the steps a player takes to finish the room, each with
// what it needs, what shows it is done and the object it happens at. The
// hint offered is a step not yet done whose needs are met; when several
// are, the one with the fewest steps between it and the room's last step
// (the file's order breaks a tie).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Enums.h"

// What the room and the player hold now, as the conditions ask for it.
class HintFacts {
public:
    virtual ~HintFacts() = default;
    // The stored progress number of the room's object of that name.
    virtual int Progress(const std::string& object) const = 0;
    // The number of the object's current text (0 after a load).
    virtual int TextNumber(const std::string& object) const = 0;
    virtual bool HasItem(ItemType item) const = 0;
    virtual bool Knows(DiaryType entry) const = 0;
    // The saved place: 0 a new game, 1 after the tutorial and back down from
    // upstairs, 2 once upstairs has greeted the child.
    virtual int Place() const = 0;
    // The story has ended (the closing text began).
    virtual bool Ended() const { return false; }
};

struct HintCondition {
    enum class Kind { Progress, Text, Item, Diary, Step, Place, Ending, Not, Any };
    Kind kind = Kind::Progress;
    std::string name;     // the object or the step
    int atLeast = 0;      // progress, text, place
    std::vector<int> in;  // progress: one of these numbers instead
    ItemType item = ItemType::MAX;
    DiaryType entry = DiaryType::MAX;
    std::vector<HintCondition> parts;  // not (one), any (several)
};

struct HintStep {
    std::string id;
    std::string object;
    std::vector<HintCondition> needs;
    std::vector<HintCondition> done;
    // Steps between this one and the room's last step, along what needs what.
    int toEnd = 0;
    // How a player does it (the hint walk follows it), kept as written.
    std::string play;
};

class HintBook {
public:
    // `objects`: the names of the room's objects (progress and text
    // conditions and a step's object must name one); empty accepts any.
    // Nothing and a message naming the file, the step and the fault when the
    // file is not a chain.
    static std::optional<HintBook> Parse(const std::string& text, const std::string& file,
                                         const std::vector<std::string>& objects, std::string* error);
    static std::optional<HintBook> Load(const std::filesystem::path& file,
                                        const std::vector<std::string>& objects, std::string* error);

    const std::string& room() const { return room_; }
    const std::vector<HintStep>& steps() const { return steps_; }
    const HintStep* Find(const std::string& id) const;

    bool Done(const HintStep& step, const HintFacts& facts) const;
    bool Ready(const HintStep& step, const HintFacts& facts) const;
    // The step to hint at now; nullptr when every step is done (or none is
    // ready, which a sound chain never leaves).
    const HintStep* Offer(const HintFacts& facts) const;

private:
    bool Holds(const HintCondition& c, const HintFacts& facts, int depth) const;
    bool AllHold(const std::vector<HintCondition>& cs, const HintFacts& facts, int depth) const;
    bool DoneAt(const HintStep& step, const HintFacts& facts, int depth) const;

    std::string room_;
    std::vector<HintStep> steps_;
};
