#pragma once
// The scene change the doors use: fade to dark, then open scene ChangeNum.
#include "base/GameFramework.h"

class TestMoveScene : public GameFramework {
public:
    int ChangeNum = 0;

    void ChangeToOther();
};
