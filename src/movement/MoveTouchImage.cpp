/*
 * Enlarges a rect by a tenth on Move, and on Back returns it to scale 1 and its starting place.
 * Start records that place and must run before Back; without Myrect all three do nothing.
 */
#include "movement/MoveTouchImage.h"

#include "platform/Reflect.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER(MoveTouchImage, engine::Component,
                .Field("MovePos", &MoveTouchImage::MovePos)
                    .Field("Myrect", &MoveTouchImage::Myrect)
                    .Method("Move", &MoveTouchImage::Move)
                    .Method("Back", &MoveTouchImage::Back))

void MoveTouchImage::Start() {
    if (!Myrect) return;
    OriginPos = Myrect->transform().localPosition;
    MovePos = OriginPos - MovePos;
}

void MoveTouchImage::Move() {
    if (Myrect) Myrect->SetLocalScale({1.1f, 1.1f, 0});
}

void MoveTouchImage::Back() {
    if (!Myrect) return;
    Myrect->SetLocalScale({1, 1, 0});
    Myrect->transform().localPosition = OriginPos;
}
