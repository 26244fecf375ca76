#pragma once
// The number pad the lock objects show: an input field for the code, a
// confirm control that hands the check to the selected object, and the two
// reactions the object asks for (clear the field, shake on a wrong code).
// While the pad shows, the keyboard types into its field (digits, Backspace)
// and Enter confirms; the on-screen keys are PasswordKey buttons.
#include "base/GameFramework.h"
#include "platform/Ref.h"

namespace engine {
class InputField;
}

class PasswordUI : public GameFramework {
public:
    static inline engine::Ref<PasswordUI> Instance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CheckPass();
    void ResetValue();
    void WrongAction();

    // The code field among the pad's descendants (null when the pad has none).
    engine::InputField* Field() const;
};

// One on-screen key of the pad: "Press" types its digit, "Back" deletes the
// last one. It finds the field through the pad it sits in.
class PasswordKey : public GameFramework {
public:
    int digit = 0;

    void Press();
    void Back();

private:
    engine::InputField* Field() const;
};
