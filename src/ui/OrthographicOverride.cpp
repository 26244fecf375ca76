#include "ui/OrthographicOverride.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/PixelPerfectCamera.h"
#include "platform/render/RenderSettings.h"

ENGINE_REGISTER(OrthographicOverride, engine::Component, )
ENGINE_REGISTER(pixelCameraSetting, engine::Component, )

// Sized once: the screen's size plays no part, so a resize or full screen
// later cannot change what one art pixel covers.
void OrthographicOverride::Awake() {
    pixelPerfect_ = GetComponent<engine::PixelPerfectCamera>();
    if (!pixelPerfect_) return;
    const engine::RenderSettings& settings = engine::RenderSettingsFor(engine().assetsPath());
    pixelPerfect_->refResolutionX = settings.referenceWidth;
    pixelPerfect_->refResolutionY = settings.referenceHeight;
    pixelPerfect_->assetsPPU = static_cast<int>(std::lround(settings.pixelsPerUnit));
}

float OrthographicOverride::orthoSize() const {
    return pixelPerfect_ ? pixelPerfect_->orthographicSize() : 0;
}

void OrthographicOverride::CopyToLens() {
    engine::FollowCamera* live = engine::FollowCamera::Active();
    float size = orthoSize();
    if (live && size > 0) live->lensOrthographicSize = size;
}

// Also on the first frame, so the rig starts at the right size; after that
// the copy only matters when another virtual camera becomes the live one.
void OrthographicOverride::Start() {
    CopyToLens();
}

void OrthographicOverride::LateUpdate() {
    CopyToLens();
}
