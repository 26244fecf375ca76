/*
 * Remembers the node whose trigger was entered last, ignoring colliders on objects not tagged
 * "Node".
 */
#include "movement/TestPlayer.h"

#include "movement/Node.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(TestPlayer, GameFramework,
                .Field("_direct", &TestPlayer::_direct)
                    .Field("BeforePoint", &TestPlayer::BeforePoint)
                    .Field("goalPoint", &TestPlayer::goalPoint)
                    .Field("MoveSpeed", &TestPlayer::MoveSpeed)
                    .Method("StartMove", &TestPlayer::StartMove))

void TestPlayer::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Node")) return;
    // Leaving a trigger clears nothing here, so between nodes the last one entered still stands.
    NowNode = other->GetComponent<Node>();
}
