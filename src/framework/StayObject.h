#pragma once
// A start-scene object that persists, hidden, until episode 1 shows it.
#include "base/GameFramework.h"

class StayObject : public GameFramework {
public:
    static inline engine::Ref<StayObject> Instance;

    void Awake() override;
    void Start() override;
};
