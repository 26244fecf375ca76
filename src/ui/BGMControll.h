#pragma once
// The volume listener on the background-music source; the event manager also
// pauses and resumes the music through Instance.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class AudioSource;
}

class BGMControll : public engine::Component {
public:
    static inline engine::Ref<BGMControll> Instance;
    engine::Ref<engine::AudioSource> MyAudio;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Music volume = the holder's BGMValue.
    void ChangeValue();
};
