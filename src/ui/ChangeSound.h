#pragma once
// The volume holder: the music and effect volumes of the running scene,
// loaded from the options at scene start, written back when the options are
// saved, and broadcast to the volume listeners whenever they change.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/GameFramework.h"
#include "data/OptionHolders.h"
#include "platform/Ref.h"

class SoundEdit;

class ChangeSound : public GameFramework, public VolumeOption {
public:
    static inline engine::Ref<ChangeSound> Instace;

    // One registered callback; `owner` is the listener component, which is
    // how it is removed again and how a destroyed listener is skipped.
    struct Listener {
        engine::Ref<engine::Component> owner;
        std::function<void()> call;
    };
    using ListenerList = std::vector<Listener>;

    float BGMValue = 0;
    float EffectSoundValue = 0;
    // Entry 0 the music slider, entry 1 the effect slider.
    std::vector<engine::Ref<SoundEdit>> MyEditors;

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    void ChangeUpper();
    void SaveSoundOption() override;

    // The class-wide listener list. Adding and removing replace the list as a
    // whole, so a broadcast in progress walks the list it started with.
    static void AddChangeVolum(engine::Component* owner, std::function<void()> call);
    static void RemoveChangeVolum(const engine::Component* owner);
    static std::shared_ptr<const ListenerList> ChangeVolum();
    // Runs every registered listener, in registration order.
    static void NotifyChangeVolum();
};
