#pragma once
// The candle. Unlit, text 0 reads on; with the match from the table its
// sentence 2 asks whether to light it, and yes lights it with the match: the
// panel and the room's candle (`brightCandleImg`) show it lit, and text 1,
// the lit candle, is current from then on. Progress: 1 lit.
#include "events/NearEvent.h"

namespace engine {
class SpriteRenderer;
}

class Ep2_CandleEvent : public NearEvent {
public:
    static constexpr int kUnlitText = 0, kLitText = 1;
    static constexpr int kLit = 1;
    static constexpr int kQuestionSen = 2;

    bool _useMatch = false;
    engine::Ref<engine::SpriteRenderer> brightCandleImg;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    void SelectYes() override;
    void SelectNo() override;

    void UseMatch();
};
