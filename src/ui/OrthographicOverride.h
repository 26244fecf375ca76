#pragma once
// Camera set-up for the pixel art: when the camera is created it gives the
// pixel-perfect component the world target's reference resolution and the
// art's pixels per unit (project.json), and it hands the orthographic size the
// component works out to the follow rig's live virtual camera, so the rig
// never puts its own lens size back. The world is always drawn one art pixel
// to one target pixel; a window of another size changes only how far the
// target is scaled up and the bars around it, never the lens.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class PixelPerfectCamera;
}  // namespace engine

class OrthographicOverride : public engine::Component {
public:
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
