#pragma once
// The scene manager's main scripts: plain objects the manager creates and
// calls, one per scene type. They are not attached to scene objects.
#include "base/GameFramework.h"

class MainScripts : public GameFramework {
public:
    SceneType m_kSceneType = SceneType::Default;

    // The per-frame step the scene manager runs (named apart from the
    // engine's own per-frame callback, which returns nothing).
    virtual bool UpdateMain();
    virtual void Initialize() {}
    virtual void Release() {}
    virtual bool PostProcess(SceneType) { return false; }
    virtual bool PreProcess(SceneType) { return false; }
};

class TitleMainScript : public MainScripts {
public:
    void Initialize() override;
    bool PostProcess(SceneType t) override;
    bool PreProcess(SceneType t) override;
};

class InGameMainScript : public MainScripts {
public:
    bool UpdateMain() override;
    void Initialize() override;
    bool PostProcess(SceneType t) override;
    bool PreProcess(SceneType t) override;
};
