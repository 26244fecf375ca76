#include "events/SpotTap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "events/EventPanel.h"
#include "events/EventUI.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "movement/CursorMove.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER(SpotTap, engine::Component, .Field("panel", &SpotTap::panel))

namespace {
// World units per unit of the panel's picture (its canvas units).
float PictureUnit(EventPanel& panel) {
    engine::Image* picture = panel.MyBackImage.Get();
    auto* rect = picture ? picture->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return 0;
    const engine::Vector2 size = rect->Size();
    if (size.x <= 0) return 0;
    auto corners = rect->GetWorldCorners();
    return (corners[2].x - corners[0].x) / size.x;
}

// How far p lies outside r (0 inside it).
float Outside(const engine::Rect& r, engine::Vector2 p) {
    float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
    float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
    return std::sqrt(dx * dx + dy * dy);
}

// The area a finger meets: the spot's own, grown round its middle to a fingertip where smaller.
engine::Rect FingerArea(engine::Rect r, float fingertip) {
    const float grow_x = std::max(0.f, fingertip - r.width) / 2;
    const float grow_y = std::max(0.f, fingertip - r.height) / 2;
    return {r.x - grow_x, r.y - grow_y, r.width + 2 * grow_x, r.height + 2 * grow_y};
}
}  // namespace

void SpotTap::OnPointerDown(const engine::PointerEvent& e) {
    engine::Camera* cam = engine::Camera::Main();
    ForEventText* box = panel ? panel->_Eventtexts.Get() : nullptr;
    if (!cam || !box) return;
    engine::Vector3 w3 = cam->ScreenToWorldPoint({e.pressPosition.x, e.pressPosition.y, 0});
    const engine::Vector2 w{w3.x, w3.y};
    if (EventUI* ui = EventUI::Instance.Get(); ui && ui->MyCursor) ui->MyCursor->ShowHand(false);
    const float fingertip = kFingertipUnits * PictureUnit(*panel);
    // The spot under the finger; where none is right under it, the nearest
    // within a fingertip's reach.
    ForEventView* best = nullptr;
    float bestMiss = std::numeric_limits<float>::max();
    for (auto& spot : box->viewEvent) {
        if (!spot || !spot->gameObject()->activeInHierarchy()) continue;
        auto* area = spot->GetComponent<engine::BoxCollider2D>();
        if (!area || !area->enabled()) continue;
        const engine::Rect bounds = area->Bounds();
        if (!FingerArea(bounds, fingertip).Contains(w)) continue;
        const float miss = Outside(bounds, w);
        if (miss < bestMiss) {
            best = spot.Get();
            bestMiss = miss;
        }
    }
    if (best) {
        best->Tapped();
        return;
    }
    // A tap on the text box moves its text on, as the action button does.
    if (!box->NowView || box->viewEvent.empty() || !box->viewEvent[0]) return;
    engine::GameObject* textBox = box->viewEvent[0]->ChargeText.Get();
    auto* area =
        textBox && textBox->activeInHierarchy() ? textBox->GetComponent<engine::RectTransform>() : nullptr;
    if (!area || !area->Contains(e.pressPosition)) return;
    panel->GoNext();
}
