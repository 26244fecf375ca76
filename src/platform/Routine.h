#pragma once
// Routines: C++20 coroutines that wait game time or frames and then resume.
//
//   engine::Routine Door::Open() {
//       co_await engine::WaitForSeconds(0.5f);
//       ...
//   }
//   StartRoutine(Open(), "Open");
//
// A routine belongs to the component that started it. Its first step runs at
// once, inside StartRoutine; after a wait it resumes in the routine pass of the
// first frame whose time is at or past the wake time. It stops when stopped by
// handle or name, when its owner is destroyed, or when its object is deactivated.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitRequest {
    enum class Kind { None, Seconds, NextFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Gameplay code does not throw; an escaping exception is a programming error.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// co_await WaitForSeconds(s): resume at the first frame at or after now + s.
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitRequest::Kind::Seconds, seconds, {}};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitRequest::Kind::NextFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {WaitRequest::Kind::Until, 0, std::move(pred)};
    }
    void await_resume() const noexcept {}
};

// Identifies one started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
