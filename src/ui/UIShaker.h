#pragma once
// Jiggles a UI element around its rest position for a moment (the password
// pad on a wrong code, the cloth while it is tapped).
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class UIShaker : public engine::Component {
public:
    float ShakeDuration = 0;  // seconds
    float ShakeAmount = 0;    // radius, local units
    engine::Vector3 originPos{};

    void Start() override;
    // Hiding the element stops its shake; it must not stay where the last
    // shaken frame left it.
    void OnDisable() override;
    void StartShake();
    // Public so that the password pad can run it with this shaker's values.
    engine::Routine Shake(float amount, float duration);

private:
    int shakes_ = 0;  // shakes running now
};
