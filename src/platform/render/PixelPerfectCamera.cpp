/*
 * Derives an orthographic size from the reference height and the art's density, and writes it to
 * the Camera on the same object at each LateUpdate, unless a follow rig is active.
 */
#include "platform/render/PixelPerfectCamera.h"

#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

namespace engine {

float PixelPerfectCamera::orthographicSize() const {
    if (refResolutionX <= 0 || refResolutionY <= 0 || assetsPPU <= 0) return 0;
    // With the defaults this is 180 / (2 * 16) = 5.625.
    return static_cast<float>(refResolutionY) / (2.f * static_cast<float>(assetsPPU));
}

void PixelPerfectCamera::LateUpdate() {
    if (FollowCamera::Active()) return;  // the rig's lens decides
    float size = orthographicSize();
    // Size 0 marks unusable settings; the camera then keeps its size.
    if (auto* cam = GetComponent<Camera>(); cam && size > 0) cam->orthographicSize = size;
}

ENGINE_REGISTER(PixelPerfectCamera, Component,
                .Field("refResolutionX", &PixelPerfectCamera::refResolutionX)
                    .Field("refResolutionY", &PixelPerfectCamera::refResolutionY)
                    .Field("assetsPPU", &PixelPerfectCamera::assetsPPU))

void LinkPixelPerfectCamera() {}

}  // namespace engine
