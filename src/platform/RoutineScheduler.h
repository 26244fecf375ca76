#pragma once
// Runs routines and delayed calls for the engine's frame loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineScheduler {
public:
    using Clock = std::function<double()>;
    using FrameClock = std::function<std::uint64_t()>;
    RoutineScheduler(Clock now, FrameClock frame) : now_(std::move(now)), frame_(std::move(frame)) {}
    ~RoutineScheduler();

    // Runs the routine's first step now; returns a handle, or none when it
    // finished in that step or the owner cannot run routines.
    RoutineHandle Start(Component* owner, Routine r, std::string name);
    void Stop(RoutineHandle h);
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);
    void StopAllOf(const GameObject* obj);  // every component of the object and its subtree
    bool IsRunning(const Component* owner, std::string_view name) const;
    size_t RunningCount() const;

    void Invoke(Component* owner, std::string method, double delay, std::function<void()> call);
    void CancelInvoke(const Component* owner, std::string_view method);
    bool IsInvoking(const Component* owner, std::string_view method) const;

    // Resumes every routine due this frame, then every delayed call due.
    void Tick();

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string name;
        Routine::Handle handle;
        double wake = 0;
        std::uint64_t waitFrame = 0;
        bool running = false;  // being resumed right now
        bool stopped = false;
    };
    struct Call {
        std::uint64_t order;
        Ref<Component> owner;
        const Component* ownerRaw;
        std::string method;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    // Takes the wait the routine asked for; false when it has finished.
    bool Park(Entry& e);
    void Resume(Entry& e);
    bool Due(const Entry& e) const;
    void Sweep();

    Clock now_;
    FrameClock frame_;
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
