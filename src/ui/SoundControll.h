#pragma once
// The volume listener on an effect source.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class AudioSource;
}

class SoundControll : public engine::Component {
public:
    engine::Ref<engine::AudioSource> MyAudio;

    void OnEnable() override;
    void OnDisable() override;

    // Effect volume = the holder's EffectSoundValue.
    void ChangeValue();
};
