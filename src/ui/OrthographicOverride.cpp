#include "ui/OrthographicOverride.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/PixelPerfectCamera.h"

ENGINE_REGISTER(OrthographicOverride, engine::Component, )
ENGINE_REGISTER(pixelCameraSetting, engine::Component, )

int OrthographicOverride::AssetsPixelsPerUnit(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 0;
    long long factor = screenWidth < 2200 ? 80 : 100;
    return static_cast<int>(static_cast<long long>(screenWidth) * factor / screenHeight);
}

float OrthographicOverride::PixelPerfectSize(int screenWidth, int screenHeight, int refX, int refY,
                                             int assetsPPU) {
    if (screenWidth <= 0 || screenHeight <= 0 || refX <= 0 || refY <= 0 || assetsPPU <= 0) return 0;
    int zoom = std::max(1, std::min(screenWidth / refX, screenHeight / refY));
    return static_cast<float>(screenHeight) /
           (2.0f * static_cast<float>(zoom) * static_cast<float>(assetsPPU));
}

void OrthographicOverride::Awake() {
    pixelPerfect_ = GetComponent<engine::PixelPerfectCamera>();
    if (!pixelPerfect_) return;
    const int w = engine().screenWidth(), h = engine().screenHeight();
    pixelPerfect_->refResolutionX = w;
    pixelPerfect_->refResolutionY = h;
    pixelPerfect_->assetsPPU = AssetsPixelsPerUnit(w, h);
}

float OrthographicOverride::orthoSize() const {
    if (!pixelPerfect_) return 0;
    return PixelPerfectSize(engine().screenWidth(), engine().screenHeight(), pixelPerfect_->refResolutionX,
                            pixelPerfect_->refResolutionY, pixelPerfect_->assetsPPU);
}

void OrthographicOverride::CopyToLens() {
    engine::FollowCamera* live = engine::FollowCamera::Active();
    float size = orthoSize();
    if (live && size > 0) live->lensOrthographicSize = size;
}

// Also on the first frame, so the rig starts at the right size.
void OrthographicOverride::Start() {
    CopyToLens();
}

void OrthographicOverride::LateUpdate() {
    CopyToLens();
}
