/*
 * Turns a press into a touch on a spot: the screen position goes through the main camera into the
 * world and is tested against the box collider of each active spot in the text box's list.
 */
#include "events/SpotTap.h"

#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"

ENGINE_REGISTER(SpotTap, engine::Component, .Field("panel", &SpotTap::panel))

void SpotTap::OnPointerDown(const engine::PointerEvent& e) {
    engine::Camera* cam = engine::Camera::Main();
    ForEventText* box = panel ? panel->_Eventtexts.Get() : nullptr;
    if (!cam || !box) return;
    engine::Vector3 w = cam->ScreenToWorldPoint({e.pressPosition.x, e.pressPosition.y, 0});
    for (auto& spot : box->viewEvent) {
        if (!spot || !spot->gameObject()->activeInHierarchy()) continue;
        auto* area = spot->GetComponent<engine::BoxCollider2D>();
        if (area && area->enabled() && area->OverlapPoint({w.x, w.y})) {
            spot->Tapped();
            // Where spots overlap, one press touches only the earliest in the list.
            return;
        }
    }
}
