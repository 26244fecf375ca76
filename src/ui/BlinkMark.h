#pragma once
// A small mark that blinks to say "tap to go on": the graphic on the same
// object fades out and back in, once every `period` seconds, while enabled.
#include "base/GameFramework.h"

class BlinkMark : public GameFramework {
public:
    float period = 1.2f;

    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};
