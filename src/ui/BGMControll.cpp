/*
 * Copies the shared music volume to its audio source whenever ChangeSound calls back, and listens
 * only between OnEnable and OnDisable.
 */
#include "ui/BGMControll.h"

#include "platform/Reflect.h"
#include "platform/audio/AudioSource.h"
#include "ui/ChangeSound.h"

ENGINE_REGISTER(BGMControll, engine::Component,
                .Field("MyAudio", &BGMControll::MyAudio).Method("ChangeValue", &BGMControll::ChangeValue))

void BGMControll::Awake() {
    Instance = this;
}

void BGMControll::OnEnable() {
    ChangeSound::AddChangeVolum(this, [this] { ChangeValue(); });
}

void BGMControll::OnDisable() {
    ChangeSound::RemoveChangeVolum(this);
}

void BGMControll::OnDestroy() {
    // If another instance has since taken over in Awake, its reference is left alone.
    if (Instance == this) Instance = nullptr;
}

void BGMControll::ChangeValue() {
    if (MyAudio && ChangeSound::Instace) MyAudio->SetVolume(ChangeSound::Instace->BGMValue);
}
