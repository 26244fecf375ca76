#pragma once
// One of the menu's two volume sliders: moving it stores the value in the
// volume holder and lets every listener apply it.
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class SoundEdit : public engine::Component {
public:
    bool isBGM = false;  // the music slider; otherwise the effect slider
    engine::Ref<engine::Slider> slider;
    // Shows the value as a percentage, when the scene gives one.
    engine::Ref<engine::Text> valueText;

    void Awake() override;
    void OnDestroy() override;

    // Puts the slider at the holder's current value.
    void Initialize();
    // The slider's value-changed handler.
    void ChangeValue();

private:
    void Bind();
    std::optional<std::uint64_t> listening_;
    engine::Ref<engine::Slider> boundTo_;
};
