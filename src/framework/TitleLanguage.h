#pragma once
// The title's language choice: five buttons, each in its own language. The
// start scene speaks the stored language (or, on a first start, the system's),
// a choice takes effect at once and is kept in the options, and the button of
// the current language is marked.
#include <vector>

#include "base/GameFramework.h"
#include "platform/ui/Graphic.h"

class TitleLanguage : public GameFramework {
public:
    // The five buttons' backgrounds, by language number.
    std::vector<engine::Ref<engine::Graphic>> Buttons;

    void Update() override;
    void Choose(int _language);
};
