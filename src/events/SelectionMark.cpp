/*
 * Keeps a sprite bobbing above the picture of the room's selected object. On each `LateUpdate` it
 * asks anew what is selected and whether the interface covers the room, then either switches its
 * renderer off or places itself from the picture's bounds. It stores no selection, only how far
 * the bob has run.
 */
#include "events/SelectionMark.h"

#include <cmath>
#include <string>

#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "events/OnlyTxtUI.h"
#include "events/PasswordUI.h"
#include "events/StartEvent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The object's own picture: the renderer on its object, else the first below it
// that is not its highlight.
engine::SpriteRenderer* PictureOf(NearEvent& e) {
    // A renderer without a sprite does not count, and the search goes on below. The highlight is
    // passed over so that the mark is placed by the object itself.
    if (auto* r = e.GetComponent<engine::SpriteRenderer>(); r && r->sprite) return r;
    for (auto* r : e.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->sprite && (!e.EffectImg || r->gameObject() != e.EffectImg.Get())) return r;
    return nullptr;
}
}  // namespace

NearEvent* SelectionMark::Selected() {
    EventManager* manager = EventManager::Instance.Get();
    return manager ? manager->Selected() : nullptr;
}

bool SelectionMark::InterfaceCovers() {
    EventManager* manager = EventManager::Instance.Get();
    if (manager && manager->ViewText && manager->ViewText->PanelOpen()) return true;
    if (OnlyTxtUI* overlay = OnlyTxtUI::Instance.Get(); overlay && overlay->nowView()) return true;
    PasswordUI* pad = PasswordUI::Instance.Get();
    return pad && pad->gameObject()->activeInHierarchy();
}

void SelectionMark::EnsureInRoom() {
    // A room that already has a mark keeps it, so repeated calls add no second one.
    if (engine::Engine::Current().FindObjectOfType<SelectionMark>(true)) return;
    engine::GameObject* o = engine::Engine::Current().CreateObject("SelectionMark");
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    std::string error;
    r->sprite = engine::LoadSprite("props/select_mark", &error);
    r->sortingLayerName = "FrontPlayer";
    r->sortingOrder = 50;
    // Starts undrawn, until `LateUpdate` has found a picture to place it by.
    r->SetEnabled(false);
    o->AddComponent<SelectionMark>();
}

void SelectionMark::LateUpdate() {
    auto* mark = GetComponent<engine::SpriteRenderer>();
    if (!mark) return;
    // The room shows dimmed behind an open panel: a bobbing mark there
    // would pull the eye away from the picture.
    NearEvent* e = InterfaceCovers() ? nullptr : Selected();
    engine::SpriteRenderer* picture = e ? PictureOf(*e) : nullptr;
    if (mark->enabled() != (picture != nullptr)) mark->SetEnabled(picture != nullptr);
    if (!picture) {
        // The next mark to appear starts its bob from the lowest point.
        elapsed_ = 0;
        return;
    }
    elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime(), bobSeconds > 0 ? bobSeconds : 1.f);
    const engine::Rect bounds = picture->Bounds();
    float top = bounds.y + bounds.height;
    float centre = bounds.x + bounds.width / 2;
    // Runs from 0 up to `bobHeight` and back: with 0.1 and 0.9 seconds, it is 0 at the start, 0.1
    // at 0.45 and 0 again at 0.9.
    float bob = bobHeight * 0.5f * (1 - std::cos(elapsed_ / bobSeconds * 6.2831853f));
    // Whole art pixels, so the mark never shimmers between two of them.
    float y = std::round((top + lift + bob) * 16) / 16;
    transform().SetPosition({std::round(centre * 16) / 16, y, picture->transform().position().z});
}

ENGINE_REGISTER(SelectionMark, GameFramework,
                .Field("lift", &SelectionMark::lift)
                    .Field("bobHeight", &SelectionMark::bobHeight)
                    .Field("bobSeconds", &SelectionMark::bobSeconds))
