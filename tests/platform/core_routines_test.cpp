// Routines and delayed calls: when they resume, how they stop.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineInternal.h"
#include "platform/Reflect.h"
#include "platform/RoutineScheduler.h"

using namespace engine;

namespace {

// Checks that routines and delayed calls resume on the expected frame, and that they stop when
// asked or when their object is deactivated or destroyed. A test starts work on a Waiter, steps
// the engine by hand in frames of 1/60 s, then reads the component's log of labels and frame
// numbers. Time moves only through those steps, so frame n stands for n/60 s and the expected
// frames can be worked out on paper.
constexpr double kFrame = 1.0 / 60;

struct Waiter : Component {
    std::vector<std::pair<std::string, std::uint64_t>> events;  // what happened, on which frame
    void Mark(const std::string& what) { events.emplace_back(what, engine().frameCount()); }

    // label is taken by value because the routine outlives the call: callers pass temporaries such
    // as std::to_string(i), and a reference would dangle by the time the wait ends.
    Routine WaitThen(double seconds, std::string label) {
        Mark(label + ":start");
        co_await WaitForSeconds(seconds);
        Mark(label + ":end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Mark("tick");
            co_await NextFrame();
        }
    }
    Routine Forever() {
        for (;;) {
            Mark("loop");
            co_await WaitForSeconds(0.05);
        }
    }
    // StopRoutine returns into this still running body, which goes on to its next co_await and is
    // not resumed from there. The routine has to be started under the name "Self" for the stop to
    // find it.
    Routine StopsItself() {
        Mark("before");
        StopRoutine("Self");
        co_await NextFrame();
        Mark("after");  // never reached
    }
    int calls = 0;
    void DelayTouch() {
        ++calls;
        Mark("DelayTouch");
    }
};

}  // namespace

// Ties the string "DelayTouch" to the member function, so that Invoke can find it by name.
ENGINE_REGISTER(Waiter, Component, .Method("DelayTouch", &Waiter::DelayTouch))

namespace {

class Routines : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    // Declared after engine because members are initialised in declaration order and this one
    // calls into it.
    Waiter* w = engine.CreateObject("W")->AddComponent<Waiter>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Gives the frame of the first matching event, or 0 when there is none, so a test can use 0 to
    // mean that it never happened.
    std::uint64_t FrameOf(const std::string& what) const {
        for (auto& [e, f] : w->events)
            if (e == what) return f;
        return 0;
    }
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitResumesOnFirstFrameAtOrAfterIt) {
    struct Case {
        double wait;
        std::uint64_t endFrame;  // started on frame 1 at t = 1/60
    };
    // t(frame n) = n/60; a wait of s started at 1/60 ends on the first n with n/60 >= 1/60 + s.
    const Case cases[] = {{0.05, 4}, {0.0, 2}, {0.016, 2}, {0.5, 31}, {1.0, 61}};
    for (const auto& c : cases) {
        Engine e{EngineConfig{}};
        auto* x = e.CreateObject("X")->AddComponent<Waiter>();
        e.Frame(kFrame);
        x->StartRoutine(x->WaitThen(c.wait, "w"));
        ASSERT_EQ(x->events.size(), 1u);
        EXPECT_EQ(x->events[0].second, 1u);
        for (int i = 0; i < 70; ++i) e.Frame(kFrame);
        ASSERT_EQ(x->events.size(), 2u);
        EXPECT_EQ(x->events[1].second, c.endFrame) << "wait " << c.wait;
    }
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    engine.Frame(kFrame);
    w->StartRoutine(w->Frames(3));
    Frames(5);
    std::vector<std::uint64_t> frames;
    for (auto& [e, f] : w->events) frames.push_back(f);
    // The first tick comes from StartRoutine itself on frame 1; the resume on frame 4 only ends
    // the loop.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(engine::EngineInternal(engine).routines().RunningCount(), 0u);
}

TEST_F(Routines, StopByNameAndByHandle) {
    w->StartRoutine(w->Forever(), "Printing");
    auto h = w->StartRoutine(w->WaitThen(0.1, "other"), "Other");
    EXPECT_TRUE(w->IsRoutineRunning("Printing"));
    // Four frames are 4/60 s, short of the other routine's 0.1 s, so it is still waiting when
    // "Printing" is stopped and must finish later on its own.
    Frames(4);
    w->StopRoutine("Printing");
    EXPECT_FALSE(w->IsRoutineRunning("Printing"));
    size_t loops =
        std::count_if(w->events.begin(), w->events.end(), [](auto& e) { return e.first == "loop"; });
    Frames(20);
    EXPECT_EQ(loops, static_cast<size_t>(std::count_if(w->events.begin(), w->events.end(),
                                                       [](auto& e) { return e.first == "loop"; })));
    EXPECT_TRUE(FrameOf("other:end") > 0);
    w->StopRoutine(h);  // already finished: harmless
    w->StartRoutine(w->StopsItself(), "Self");
    Frames(2);
    EXPECT_EQ(FrameOf("after"), 0u);
    EXPECT_EQ(engine::EngineInternal(engine).routines().RunningCount(), 0u);
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingDoesNot) {
    w->StartRoutine(w->Forever(), "a");
    w->SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(w->IsRoutineRunning("a"));
    w->gameObject()->SetActive(false);
    EXPECT_FALSE(w->IsRoutineRunning("a"));
    EXPECT_FALSE(w->StartRoutine(w->Forever(), "b"));  // an inactive object cannot start one
    w->gameObject()->SetActive(true);
    EXPECT_FALSE(w->IsRoutineRunning("a"));
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
    w->StartRoutine(w->Forever());
    engine.Destroy(w->gameObject());
    Frames(3);
    EXPECT_EQ(engine::EngineInternal(engine).routines().RunningCount(), 0u);
}

TEST_F(Routines, DelayedCallByNameRunsOnceAfterItsDelay) {
    engine.Frame(kFrame);
    w->Invoke("DelayTouch", 0.2);
    EXPECT_TRUE(w->IsInvoking("DelayTouch"));
    Frames(11);  // t = 12/60 = 0.2 exactly: due (started at 1/60 → due at 13/60)
    // On frame 12 only 11/60 s, about 0.183, has passed since the call on frame 1; frame 13 brings
    // it to 12/60 = 0.2.
    EXPECT_EQ(w->calls, 0);
    Frames(1);
    EXPECT_EQ(w->calls, 1);
    EXPECT_EQ(FrameOf("DelayTouch"), 13u);
    Frames(30);
    EXPECT_EQ(w->calls, 1);
    EXPECT_FALSE(w->IsInvoking("DelayTouch"));
}

TEST_F(Routines, CancelledOrUnknownDelayedCallsDoNothing) {
    w->Invoke("DelayTouch", 0.1);
    w->CancelInvoke("DelayTouch");
    w->Invoke("NoSuchOperation", 0.1);
    Frames(20);
    EXPECT_EQ(w->calls, 0);
}

TEST_F(Routines, HundredsOfRoutinesKeepTheirOrder) {
    engine.Frame(kFrame);
    // These routines share one start frame and one wait, so they fall due together on frame 4 and
    // their ends must come in the order they were started.
    for (int i = 0; i < 300; ++i) w->StartRoutine(w->WaitThen(0.05, std::to_string(i)));
    Frames(5);
    std::vector<std::string> ends;
    for (auto& [e, f] : w->events)
        if (e.size() > 4 && e.substr(e.size() - 4) == ":end") ends.push_back(e);
    ASSERT_EQ(ends.size(), 300u);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(ends[static_cast<size_t>(i)], std::to_string(i) + ":end");
}

}  // namespace
