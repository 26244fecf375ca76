#pragma once
// Camera set-up for the pixel art: sizes the pixel-perfect component from the
// device screen when the camera is created, and after every frame hands the
// orthographic size it works out to the follow rig's live virtual camera, so
// the rig never puts its own lens size back.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class FollowCamera;
class PixelPerfectCamera;
}  // namespace engine

class OrthographicOverride : public engine::Component {
public:
    // Art density for a screen: width x 80 (x 100 from 2200 pixels wide) over height.
    static int AssetsPixelsPerUnit(int screenWidth, int screenHeight);
    // Half the view height in world units that keeps one art pixel on whole
    // screen pixels: the largest whole zoom of the reference that fits the screen.
    static float PixelPerfectSize(int screenWidth, int screenHeight, int refX, int refY, int assetsPPU);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The size handed to the lens; 0 while there is nothing to size.
    float orthoSize() const;

private:
    void CopyToLens();

    engine::Ref<engine::PixelPerfectCamera> pixelPerfect_;
};

// Kept for the scenes that carry it; it does nothing.
class pixelCameraSetting : public engine::Component {};
