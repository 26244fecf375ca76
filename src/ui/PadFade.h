#pragma once
// Steps aside while a game controller plays: the pictures of this object and
// its children (the on-screen stick, the action button) fade out, of no use
// then, and `prompt` — a picture of the pad's button that does the same —
// fades in. The first touch or key brings them back. Without a controller it
// leaves every picture as it is.
#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"

class PadFade : public GameFramework {
public:
    engine::Ref<engine::GameObject> prompt;
    bool fadeSelf = true;  // false: only the prompt shows, this object stays
    float seconds = 0.25f;

    void Start() override;
    void Update() override;

    // 1 shown as on a touch screen, 0 stepped aside for the controller.
    float shown() const { return shown_; }

private:
    struct Faded {
        engine::Ref<engine::Graphic> graphic;
        float alpha;  // as the scene draws it
    };
    std::vector<Faded> self_, prompt_;
    float shown_ = 1;
};
