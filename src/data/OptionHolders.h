#pragma once
// The live holders of the options, as the options manager reaches them: the
// language manager, the volume holder and the options menu live in the layers
// above the save layer and name their Instance to it at start-up.
#include "base/SceneHook.h"

// The current language (TextMgr).
class LanguageOption : public SceneHook<LanguageOption> {
public:
    virtual void SaveLanOption() = 0;
    virtual void LoadLanOption() = 0;

protected:
    ~LanguageOption() = default;
};

// The two volumes (ChangeSound).
class VolumeOption : public SceneHook<VolumeOption> {
public:
    virtual void SaveSoundOption() = 0;

protected:
    ~VolumeOption() = default;
};

// The options menu, which applies the stored options on entering a game (MenuUI).
class OptionMenu : public SceneHook<OptionMenu> {
public:
    virtual void EnterGame() = 0;

protected:
    ~OptionMenu() = default;
};
