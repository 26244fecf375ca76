/*
 * Turns a press into a world point, looks for a node collider from there and hands a walkable node
 * to the path finder. A press that finds none is dropped.
 */
#include "movement/TestTouch.h"

#include "movement/Node.h"
#include "movement/NodeAStar.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"

ENGINE_REGISTER(TestTouch, engine::Component, .Field("nodeAStar", &TestTouch::nodeAStar))

void TestTouch::OnPointerDown(const engine::PointerEvent& e) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam || !nodeAStar) return;
    engine::Vector3 w = cam->ScreenToWorldPoint({e.pressPosition.x, e.pressPosition.y, 0});
    engine::Vector2 from{w.x, w.y};
    auto hit = engine().physics2D().Raycast(from, from, kRayLength, kNodeMask);
    if (!hit) return;
    Node* node = hit.collider->GetComponent<Node>();
    // A blocked node leaves a walk in progress alone, since TestPath, which would stop it, is not
    // called.
    if (node && node->MyType != NodeType::BLOCK) nodeAStar->TestPath(node);
}
