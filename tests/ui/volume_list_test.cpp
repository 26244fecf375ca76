// The class-wide volume listener list: registration order, replacement on
// every change, and listeners that are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Engine.h"
#include "ui/ChangeSound.h"

namespace {

// Adds nothing to Component. The list takes a component with each callback and removes the
// callback by that component, so a bare one is enough to stand for a listener.
struct Probe : engine::Component {};

TEST(VolumeListenerList, RunsInRegistrationOrderAndForgetsRemovedListeners) {
    engine::Engine e{engine::EngineConfig{}};
    std::vector<std::string> heard;
    Probe* probes[3];
    for (int i = 0; i < 3; ++i) {
        probes[i] = e.CreateObject("P" + std::to_string(i))->AddComponent<Probe>();
        // i is captured by value because the callbacks run after the loop has ended; heard is
        // captured by reference, so the listeners must be removed before it goes out of scope.
        ChangeSound::AddChangeVolum(probes[i], [&heard, i] { heard.push_back("p" + std::to_string(i)); });
    }
    ChangeSound::NotifyChangeVolum();
    EXPECT_EQ(heard, (std::vector<std::string>{"p0", "p1", "p2"}));
    ChangeSound::RemoveChangeVolum(probes[1]);
    heard.clear();
    ChangeSound::NotifyChangeVolum();
    EXPECT_EQ(heard, (std::vector<std::string>{"p0", "p2"}));
    // The list belongs to the class and outlives this test, so every probe is taken off it.
    // probes[1] is already gone, and removing it again does no harm.
    for (auto* p : probes) ChangeSound::RemoveChangeVolum(p);
}

TEST(VolumeListenerList, ABroadcastWalksTheListItStartedWith) {
    engine::Engine e{engine::EngineConfig{}};
    auto* first = e.CreateObject("First")->AddComponent<Probe>();
    auto* second = e.CreateObject("Second")->AddComponent<Probe>();
    auto* late = e.CreateObject("Late")->AddComponent<Probe>();
    std::vector<std::string> heard;
    // The first listener removes the second and adds a third mid-broadcast.
    ChangeSound::AddChangeVolum(first, [&] {
        heard.push_back("first");
        ChangeSound::RemoveChangeVolum(second);
        ChangeSound::AddChangeVolum(late, [&] { heard.push_back("late"); });
    });
    ChangeSound::AddChangeVolum(second, [&] { heard.push_back("second"); });
    const auto before = ChangeSound::ChangeVolum();
    ChangeSound::NotifyChangeVolum();
    // The second listener still runs although it was removed mid-broadcast, and the late one waits
    // for the next broadcast, because both changes went into a new list.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(before->size(), 2u) << "the list a broadcast holds is never changed in place";
    // Each change puts a new list in place, so the current list is no longer the one held in
    // before.
    EXPECT_NE(ChangeSound::ChangeVolum(), before);
    for (auto* p : {first, second, late}) ChangeSound::RemoveChangeVolum(p);
    EXPECT_TRUE(ChangeSound::ChangeVolum()->empty());
}

TEST(VolumeListenerList, AListenerWhoseObjectIsGoneIsSkipped) {
    int heard = 0;
    {
        // Tearing an engine down drops objects without their disable callbacks.
        engine::Engine gone{engine::EngineConfig{}};
        auto* p = gone.CreateObject("Gone")->AddComponent<Probe>();
        // Never removed by hand: the engine is destroyed at the closing brace while this entry is
        // still on the list.
        ChangeSound::AddChangeVolum(p, [&heard] { ++heard; });
    }
    ChangeSound::NotifyChangeVolum();
    EXPECT_EQ(heard, 0);
    engine::Engine e{engine::EngineConfig{}};
    auto* p = e.CreateObject("Live")->AddComponent<Probe>();
    ChangeSound::AddChangeVolum(p, [&heard] { ++heard; });
    // Only the live probe is counted: adding it built a new list without the entry left by the
    // destroyed engine.
    EXPECT_EQ(ChangeSound::ChangeVolum()->size(), 1u) << "a change also drops the dead entries";
    ChangeSound::RemoveChangeVolum(p);
}

}  // namespace
