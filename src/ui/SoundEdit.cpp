#include "ui/SoundEdit.h"

#include <cmath>
#include <string>

#include "platform/Reflect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/ChangeSound.h"

ENGINE_REGISTER(SoundEdit, engine::Component,
                .Field("isBGM", &SoundEdit::isBGM)
                    .Field("valueText", &SoundEdit::valueText)
                    .Method("Initialize", &SoundEdit::Initialize)
                    .Method("ChangeValue", &SoundEdit::ChangeValue))

// The slider on this object reports its changes from code, so scenes need no
// binding of their own.
void SoundEdit::Bind() {
    slider = GetComponent<engine::Slider>();
    if (slider == boundTo_) return;
    if (boundTo_ && listening_) boundTo_->valueChanged.Remove(*listening_);
    listening_.reset();
    boundTo_ = slider;
    if (slider) listening_ = slider->valueChanged.Add([this](float) { ChangeValue(); });
}

void SoundEdit::Awake() {
    Bind();
}

void SoundEdit::OnDestroy() {
    if (boundTo_ && listening_) boundTo_->valueChanged.Remove(*listening_);
    listening_.reset();
}

void SoundEdit::Initialize() {
    Bind();
    auto* holder = ChangeSound::Instace.Get();
    if (!slider || !holder) return;
    // This notifies like a touch would; ChangeValue then writes the same value back.
    slider->SetValue(isBGM ? holder->BGMValue : holder->EffectSoundValue);
}

void SoundEdit::ChangeValue() {
    auto* holder = ChangeSound::Instace.Get();
    if (!slider || !holder) return;
    (isBGM ? holder->BGMValue : holder->EffectSoundValue) = slider->Value();
    holder->ChangeUpper();
    if (valueText) valueText->text = std::to_string(std::lround(slider->Value() * 100)) + "%";
}
