#pragma once
// The violin: sentence 2 of its text asks whether to look at the paper under
// it; yes records the paper and reads on from sentence 2.
#include "events/NearEvent.h"

class Ep2_ViolinEvent : public NearEvent {
public:
    static constexpr int kQuestionSen = 2;

    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool AsksAt(int _senNum) const override;
    void SelectYes() override;
    void SelectNo() override;
};
