/*
 * Switches the sorting layer of the prop's renderers when a collider tagged Player enters or
 * leaves the trigger; both callbacks go through SetLayer.
 */
#include "movement/ChangeUpDown.h"

#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(ChangeUpDown, engine::Component,
                .Field("MyRender", &ChangeUpDown::MyRender)
                    .Field("BackRender", &ChangeUpDown::BackRender)
                    .Field("isMore", &ChangeUpDown::isMore)
                    .Field("moreRenders", &ChangeUpDown::moreRenders))

void ChangeUpDown::SetLayer(const char* layer) {
    if (MyRender) MyRender->sortingLayerName = layer;
    if (BackRender) BackRender->sortingLayerName = layer;
    // The extra renderers follow only when isMore is set; a filled moreRenders list is otherwise
    // ignored, and empty entries are skipped.
    if (isMore)
        for (auto& r : moreRenders)
            if (r) r->sortingLayerName = layer;
}

void ChangeUpDown::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Player")) SetLayer(kFront);
}

void ChangeUpDown::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Player")) SetLayer(kBehind);
}
