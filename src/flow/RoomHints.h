#pragma once
// A room's hints: its puzzle chain (the hint file under assets/, read when
// the room starts; docs/hints.md) and the words of each step's three hints
// in the five languages, which the room's scene carries from the
// translators' files. The notebook's hint panel (HintUI) asks the room the
// child is in.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "data/HintBook.h"

// One step's hints: a nudge, a direction and the answer, each by language number.
struct HintWords {
    std::string step;
    std::vector<std::string> nudge, direction, answer;
};

class RoomHints : public GameFramework {
public:
    static inline engine::Ref<RoomHints> Instance;

    // The chain, from the assets folder ("hints/Episode1.json").
    std::string HintFile;
    std::vector<HintWords> Words;
    // What the hint says once every step of the room is done.
    std::vector<std::string> Finished;

    void Awake() override;
    void Update() override;

    // The chain, read on first use; nothing (the fault logged once) when the
    // file is missing or malformed.
    const HintBook* Book();
    const HintWords* WordsFor(const std::string& step) const;
    // The room's state as the chain reads it.
    const HintFacts& Facts();
    const std::string& LoadError() const { return error_; }

private:
    std::optional<HintBook> book_;
    std::unique_ptr<HintFacts> facts_;
    bool tried_ = false;
    std::string error_;
};
