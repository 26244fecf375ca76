/*
 * Keeps started routines and delayed calls in two lists and drives both from Tick. Start runs a
 * routine to its first wait through Resume, Park records when it may go on, and each Tick resumes
 * those that Due accepts. Stopping or cancelling only marks an entry; Sweep destroys and erases.
 * While ticking_ is above zero a routine or call may be on the stack, so Start and the Stop
 * methods then leave the sweep for later, which keeps list positions and running coroutine frames
 * valid.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"

namespace engine {

namespace {
// Frame times are sums of floating steps; a wait that lands within this of a
// frame's time counts as reached on that frame.
constexpr double kTimeSlack = 1e-7;

bool OwnerCanRun(const Ref<Component>& owner) {
    Component* c = owner.Get();
    return c && c->gameObject() && c->gameObject()->activeInHierarchy();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine r, std::string name) {
    if (!r.Valid()) return {};
    Ref<Component> ref(owner);
    if (!OwnerCanRun(ref)) {
        Log::Warning("routine '" + name + "' not started: its object is inactive");
        return {};
    }
    // Release passes the coroutine frame to the entry as a bare handle, so from here on Sweep or
    // the destructor must destroy it. On the early returns above, r still owns the frame and
    // destroys it.
    Entry e{nextId_++, ref, owner, std::move(name), r.Release()};
    entries_.push_back(std::move(e));
    // Resume by id: the first step may start other routines and move the vector.
    std::uint64_t id = entries_.back().id;
    Resume(entries_.back());
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end() || !it->handle) return {};
    if (ticking_ == 0) Sweep();
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(Entry& e) {
    std::uint64_t id = e.id;
    e.running = true;
    Routine::Handle h = e.handle;
    // Clears the previous wait, so that an old one is not parked again if the routine suspends
    // without setting a new one.
    h.promise().wait = {};
    ++ticking_;
    h.resume();
    --ticking_;
    // `e` may have moved while the routine ran.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end()) return;
    it->running = false;
    // final_suspend leaves a finished routine suspended, so done() may be asked here; the frame
    // stays until a sweep.
    if (it->stopped || h.done()) {
        it->stopped = true;
        return;
    }
    Park(*it);
}

// Turns the wait into a wake time: WaitForSeconds(0.5) at time 2.0 gives wake 2.5. The other kinds
// do not use wake, and Due treats None like NextFrame.
bool RoutineScheduler::Park(Entry& e) {
    auto& w = e.handle.promise().wait;
    e.waitFrame = frame_();
    switch (w.kind) {
        case WaitRequest::Kind::Seconds:
            e.wake = now_() + w.seconds;
            break;
        case WaitRequest::Kind::NextFrame:
        case WaitRequest::Kind::Until:
        case WaitRequest::Kind::None:
            e.wake = 0;
            break;
    }
    return true;
}

bool RoutineScheduler::Due(const Entry& e) const {
    if (frame_() <= e.waitFrame) return false;  // never twice in the frame it waited in
    const auto& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitRequest::Kind::Seconds:
            return now_() + kTimeSlack >= e.wake;
        case WaitRequest::Kind::Until:
            return !w.until || w.until();
        default:
            return true;
    }
}

void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id) e.stopped = true;
    if (ticking_ == 0) Sweep();
}

// The Ref check keeps a new component at a dead owner's address from matching the old owner's
// routines.
void RoutineScheduler::Stop(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner && e.name == name && e.owner.Get() == owner) e.stopped = true;
    if (ticking_ == 0) Sweep();
}

// Compares the raw pointer alone, so it also reaches entries whose Ref no longer yields the owner.
void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner) e.stopped = true;
    if (ticking_ == 0) Sweep();
}

void RoutineScheduler::StopAllOf(const GameObject* obj) {
    for (auto& e : entries_) {
        Component* c = e.owner.Get();
        if (!c) {
            e.stopped = true;
            continue;
        }
        for (const GameObject* o = c->gameObject(); o; o = o->parent())
            if (o == obj) {
                e.stopped = true;
                break;
            }
    }
    if (ticking_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.stopped && e.ownerRaw == owner && e.owner.Get() == owner && e.name == name;
    });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Invoke(Component* owner, std::string method, double delay,
                              std::function<void()> call) {
    calls_.push_back(
        Call{nextOrder_++, Ref<Component>(owner), owner, std::move(method), now_() + delay, std::move(call)});
}

// An empty method name matches all of the owner's calls. Marked calls stay listed until the next
// Sweep.
void RoutineScheduler::CancelInvoke(const Component* owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.ownerRaw == owner && (method.empty() || c.method == method)) c.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerRaw == owner && c.owner.Get() == owner &&
               (method.empty() || c.method == method);
    });
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines present when the pass begins, in start order.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e.id);
    size_t cursor = 0;
    for (std::uint64_t id : ids) {
        // entries_ only grows at the back during the pass, so search forward.
        while (cursor < entries_.size() && entries_[cursor].id != id) ++cursor;
        if (cursor >= entries_.size()) break;
        Entry& e = entries_[cursor];
        if (e.stopped || e.running) continue;
        // An owner found inactive here ends the routine for good; activating the object again does
        // not resume it.
        if (!OwnerCanRun(e.owner)) {
            e.stopped = true;
            continue;
        }
        if (Due(e)) Resume(e);
    }
    // Delayed calls due now, earliest first, then in the order they were asked for.
    double now = now_();
    std::vector<Call*> due;
    for (auto& c : calls_)
        if (!c.cancelled && now + kTimeSlack >= c.due) due.push_back(&c);
    std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return a->due < b->due; });
    // A call may Invoke another and make calls_ reallocate, so the pointers in due are swapped for
    // order numbers before the first one runs.
    std::vector<std::uint64_t> dueOrders;
    for (auto* c : due) dueOrders.push_back(c->order);
    for (std::uint64_t order : dueOrders) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
        if (it == calls_.end() || it->cancelled) continue;
        // Marked before it runs, so IsInvoking no longer counts this call while its own function
        // executes.
        it->cancelled = true;
        if (!it->owner) continue;
        // Moved out so that growth of calls_ cannot move the function while it runs.
        auto fn = std::move(it->call);
        fn();
    }
    --ticking_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    for (auto& e : entries_) {
        if (!e.stopped && !e.owner) e.stopped = true;
        // destroy() needs a suspended coroutine, so a stopped one that is still running is kept
        // for a later sweep.
        if (e.stopped && !e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !e.handle && !e.running; }),
                   entries_.end());
    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.owner; }),
        calls_.end());
}

}  // namespace engine
