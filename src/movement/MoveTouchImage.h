#pragma once
// Press feedback for a control: the rect grows a little while pressed.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {
class RectTransform;
}

class MoveTouchImage : public engine::Component {
public:
    engine::Vector3 OriginPos{};
    engine::Vector3 MovePos{};
    engine::Ref<engine::RectTransform> Myrect;

    void Start() override;
    void Move();
    void Back();
};
