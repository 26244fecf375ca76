#pragma once
// The number pad the lock objects show: an input field for the code, a
// confirm control that hands the check to the selected object, and the two
// reactions the object asks for (clear the field; on a wrong code shake, say
// so and clear it). While the pad shows, the keyboard types into its field
// (digits, Backspace) and Enter confirms; the on-screen keys are PasswordKey
// buttons. Its cancel key, a tap beside it and the back key hide it again
// with the picture behind still open.
#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "ui/NumberPad.h"

namespace engine {
class InputField;
}

class PasswordUI : public GameFramework, public NumberPad {
public:
    static constexpr double kWrongNoteSeconds = 2.5;

    static inline engine::Ref<PasswordUI> Instance;

    // The short line that says a code was wrong; hidden again when a digit is
    // typed, when the pad closes, or after a moment. Optional.
    engine::Ref<engine::GameObject> WrongNote;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows the pad for a code of `digits` digits: the field takes no more
    // (0: as the scene sets it). The lock objects open it this way.
    void OpenFor(int digits);
    void CheckPass();
    void ResetValue();
    void WrongAction();
    bool PadShows() const override;
    void Cancel() override;
    void HideWrongNote();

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
