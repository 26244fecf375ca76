/*
 * Creates the shadow object with its own renderer in Start, then rewrites its world position from
 * the caster's in LateUpdate. Until Start has filled transShadow, LateUpdate does nothing.
 */
#include "movement/SpriteShadow.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(SpriteShadow, engine::Component,
                .Field("offset", &SpriteShadow::offset)
                    .Field("ScaleOffset", &SpriteShadow::ScaleOffset)
                    .Field("sprite", &SpriteShadow::sprite)
                    .Field("shadowMaterial", &SpriteShadow::shadowMaterial)
                    .Field("shadowColor", &SpriteShadow::shadowColor))

void SpriteShadow::Start() {
    transCaster = gameObject();
    engine::GameObject* shadow = engine().CreateObject("shadow", gameObject());
    transShadow = shadow;
    // ScaleOffset is the whole scale, not an addition to 1, so its default of 0, 0 gives a shadow
    // without size.
    shadow->transform.localScale = {ScaleOffset.x, ScaleOffset.y, 0};
    shadow->transform.localEulerAngles = {0, 0, 0};
    sprRndCaster = GetComponent<engine::SpriteRenderer>();
    auto* r = shadow->AddComponent<engine::SpriteRenderer>();
    sprRndShadow = r;
    r->color = shadowColor;
    r->sortingLayerName = "Player";
    r->sprite = sprite;
    // The shadow shares the character's layer; keep it under the caster there.
    if (sprRndCaster) r->sortingOrder = sprRndCaster->sortingOrder - 1;
}

void SpriteShadow::LateUpdate() {
    if (!transShadow) return;
    engine::Vector3 caster = transform().position();
    // A caster at (3, 2) with offset (0.1, -0.2) puts the shadow at (3.1, 1.8).
    transShadow->transform.SetPosition({caster.x + offset.x, caster.y + offset.y, 0});
}
