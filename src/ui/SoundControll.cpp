/*
 * While enabled, the component keeps its audio source at the shared holder's effect volume: it
 * registers a callback under its own pointer and removes it again when disabled.
 */
#include "ui/SoundControll.h"

#include "platform/Reflect.h"
#include "platform/audio/AudioSource.h"
#include "ui/ChangeSound.h"

ENGINE_REGISTER(SoundControll, engine::Component,
                .Field("MyAudio", &SoundControll::MyAudio).Method("ChangeValue", &SoundControll::ChangeValue))

void SoundControll::OnEnable() {
    ChangeSound::AddChangeVolum(this, [this] { ChangeValue(); });
}

void SoundControll::OnDisable() {
    ChangeSound::RemoveChangeVolum(this);
}

void SoundControll::ChangeValue() {
    if (MyAudio && ChangeSound::Instace) MyAudio->SetVolume(ChangeSound::Instace->EffectSoundValue);
}
