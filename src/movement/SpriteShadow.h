#pragma once
// A drop shadow: a child "shadow" with a tinted shadow sprite that follows the
// caster at a fixed world offset, always on the floor plane (z 0).
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class SpriteShadow : public engine::Component {
public:
    engine::Vector2 offset{0, 0};
    engine::Vector2 ScaleOffset{0, 0};
    engine::Ref<engine::SpriteRenderer> sprRndCaster;
    engine::Ref<engine::SpriteRenderer> sprRndShadow;
    engine::Sprite sprite;
    engine::Ref<engine::GameObject> transCaster;
    engine::Ref<engine::GameObject> transShadow;
    std::string shadowMaterial;  // kept for the scenes; nothing applies it
    engine::Color shadowColor{0, 0, 0, 0.5f};

    void Start() override;
    void LateUpdate() override;
};
