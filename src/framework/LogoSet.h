#pragma once
// The start scene's logo: on the first touch that begins (on the desktop also
// Space or Return), the title panel appears and the logo goes.
#include "base/GameFramework.h"
#include "platform/Input.h"

class LogoSet : public GameFramework {
public:
    engine::Touch tempTouchs;
    engine::Ref<engine::GameObject> TitlePanel;

    void Start() override {}
    void Update() override;
};
