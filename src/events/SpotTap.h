#pragma once
// Touch spots answer a finger (or the mouse) as well as the cursor: a tap on
// the open panel that lands on a spot touches it, and a tap on the spot whose
// text is on show, or on the text box, moves the text on, as the action button
// does. The panel puts one on its backdrop, which is what a tap on the picture
// meets. However small a spot, a finger meets it over a fingertip's width
// round its middle (about 9 mm: 12 units of the picture, 48 pixels of a
// 1280x720 screen).
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class EventPanel;

class SpotTap : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr float kFingertipUnits = 12;

    engine::Ref<EventPanel> panel;

    void OnPointerDown(const engine::PointerEvent& e) override;
};
