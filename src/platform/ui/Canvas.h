#pragma once
// The root of a UI tree. Everything below it with a RectTransform is laid out
// inside the whole screen and drawn over the world by the UI overlay pass:
// canvases by `sortingOrder` (higher on top), equal orders in hierarchy order,
// each canvas's objects depth first (later on top). A canvas below another
// canvas is drawn on its own, by its own sort order, over the whole screen.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Camera;
class UISystem;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Screen pixels per local unit; 0 picks the largest whole factor at which
    // the reference resolution fits the screen (at least 1).
    float scaleFactor = 0;
    Vector2 referenceResolution{320, 180};
    // The camera whose view this canvas overlays (an object with a Camera).
    // Layout, touches and drawing stay in screen pixels; the Transforms of the
    // canvas's objects move into that camera's world (see RectTransform.h).
    Ref<GameObject> worldCamera;

    ~Canvas() override;

    float ScaleFactor() const;
    // The worldCamera's active Camera, or nullptr.
    Camera* camera() const;
    // The whole screen, in screen pixels, with the scale factor.
    UIFrame Frame();

    void Awake() override;

private:
    std::shared_ptr<UISystem> system_;
};

}  // namespace engine
