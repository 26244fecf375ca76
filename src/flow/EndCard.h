#pragma once
// The card the game ends on, after the closing text: the game's name, a line
// of thanks and "the end" in the player's language. A tap, the action key or
// the back key (once the card has stood a moment, so the tap that finished
// the closing text does not skip it) goes back to the title as at a new
// start: every object kept across scenes is dropped, the managers start
// afresh, and the start scene opens, which reads the (reset) saves again.
// The text overlay shows the card; a full-screen button on it binds "Tap".
#include <string>
#include <vector>

#include "base/GameFramework.h"

namespace engine {
class Text;
}

class EndCard : public GameFramework {
public:
    // How long the card stands before a tap takes the player on.
    static constexpr double kStandSeconds = 1.5;

    // The line that says how many hints the game took: `HintsRead` with
    // "{n}" for the number, `NoHintsRead` for none, by language number.
    engine::Ref<engine::Text> HintsLine;
    std::vector<std::string> HintsRead, NoHintsRead;

    void OnEnable() override;
    void Update() override;

    void Tap();
    void ReturnToTitle();

private:
    double shownAt_ = 0;
    bool leaving_ = false;
};
