/*
 * Checks that Awake has run by the time AddComponent returns, and that after two frames Start has
 * run once and Update twice.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace engine;

namespace {
struct Counter : Component {
    int awake = 0, start = 0, update = 0;
    void Awake() override { ++awake; }
    void Start() override { ++start; }
    void Update() override { ++update; }
};
}  // namespace

TEST(EngineSmoke, ObjectGetsCallbacks) {
    Engine e(EngineConfig{});
    auto* o = e.CreateObject("A");
    auto* c = o->AddComponent<Counter>();
    EXPECT_EQ(c->awake, 1);
    e.Frame(1.0 / 60);
    e.Frame(1.0 / 60);
    EXPECT_EQ(c->start, 1);
    EXPECT_EQ(c->update, 2);
}
