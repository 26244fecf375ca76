#pragma once
// The notebook's hints. The hint button on the notebook's page (or H on a
// desktop) asks the room the child is in for the step to take now and shows
// its nudge; asking again shows the direction under it, and asking once more
// asks "Show the answer?", whose yes adds the answer. What was read of a step
// stays read: the panel shows it again at once, and the arrows go back to the
// hints read earlier in the room. Each tier read the first time counts once
// in the preferences (outside the saves), for the end card.
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "ui/HintView.h"

namespace engine {
class Text;
}
class RoomHints;
struct HintStep;

class HintUI : public GameFramework, public HintView {
public:
    static inline engine::Ref<HintUI> Instance;

    engine::Ref<engine::Text> MyText;
    engine::Ref<engine::GameObject> MoreButton;
    engine::Ref<engine::GameObject> Question;
    engine::Ref<engine::GameObject> PrevButton;
    engine::Ref<engine::GameObject> NextButton;
    // What the panel says where a room has no hints, by language number.
    std::vector<std::string> NoHints;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // HintView
    void Ask() override;
    bool Showing() const override;
    void Back() override;
    void Close() override;

    void More();
    void Yes();
    void No();
    void Prev();
    void Next();

    // What shows: the step ("" when the room is done or has no hints) and
    // how many tiers of it (0 the nudge, 1 the direction, 2 the answer).
    const std::string& ShownStep() const { return shown_; }
    int ShownTier() const { return ShownTierOf(shown_); }
    const std::string& OfferedStep() const { return offered_; }
    bool Asking() const;

private:
    void Open();
    void Show(const std::string& step);
    void Refresh();
    // Marks tier t of the offered step read; false when it already was.
    bool Read(int tier);
    std::vector<std::string> ReadSteps() const;
    // How far the step's hints have been read in this room (-1 not at all).
    int ShownTierOf(const std::string& step) const;
    std::string RoomName() const;

    std::string shown_;
    std::string offered_;
};
