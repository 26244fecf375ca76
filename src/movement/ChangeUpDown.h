#pragma once
// Depth for a flat room: while the character stands in the prop's trigger
// (the strip just behind the prop) the prop is drawn over the character,
// otherwise under it.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class ChangeUpDown : public engine::Component {
public:
    static constexpr const char* kFront = "FrontPlayer";
    static constexpr const char* kBehind = "BehindPlayer";

    engine::Ref<engine::SpriteRenderer> MyRender;
    engine::Ref<engine::SpriteRenderer> BackRender;
    bool isMore = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> moreRenders;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void SetLayer(const char* layer);
};
