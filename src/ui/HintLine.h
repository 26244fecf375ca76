#pragma once
// A short line near the top of the screen that says why a press did nothing:
// nothing is close enough to look at, a question waits for its answer, or the
// picture's sparkles are still to be touched. It speaks the current language
// (switched with it while it shows) and goes after a few seconds; a new line
// replaces the one showing.
#include <string>
#include <vector>

#include "base/GameFramework.h"

namespace engine {
class Text;
}

class HintLine : public GameFramework {
public:
    enum class Why { NOTHING_NEAR, ANSWER_FIRST, TOUCH_A_SPOT };

    static inline engine::Ref<HintLine> Instance;

    // The object shown while a line stands, and the text in it.
    engine::Ref<engine::GameObject> Line;
    engine::Ref<engine::Text> MyText;
    // Each line in the five languages, by language number.
    std::vector<std::string> NothingNear, AnswerFirst, TouchSpot;
    float ShowSeconds = 2.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Say(Why why);
    // The room's line, when it has one.
    static void Tell(Why why);
    bool Showing() const;

private:
    // The line on show in the current language; false when it has no text.
    bool ShowText();
    float left_ = 0;
    Why shown_ = Why::NOTHING_NEAR;
};
