/*
 * Implements the parts of a component that need the engine: switching it on and off, choosing its
 * callbacks, and running routines and delayed calls. Most methods hand the work to the engine or
 * its scheduler with this component as the owner. Operations called by name go through the
 * registered type, which Type looks up once and keeps.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/EngineInternal.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/RoutineScheduler.h"

namespace engine {

// On a dormant object only the flag changes; OnEnable follows from the flag once the object is
// woken.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_ && !owner_->dormant_) EngineInternal(engine()).NotifyComponentEnabled(this, value);
}

void Component::ListFor(std::uint8_t bits, bool on) {
    // With FixedUpdate and Update set (binary 110), switching Update (100) off leaves 010. An
    // unchanged mask returns early and does not disturb the engine's lists.
    const auto want = static_cast<std::uint8_t>(on ? callbacks_ | bits : callbacks_ & ~bits);
    if (want == callbacks_) return;
    callbacks_ = want;
    if (owner_ && owner_->listed_) EngineInternal(engine()).NoteActivity(owner_);
}

const TypeInfo* Component::Type() const {
    // A failed lookup is remembered too. Calling this from a constructor would fix the answer to
    // the class under construction, because typeid does not yet see the derived one.
    if (!typeLooked_) {
        type_ = Registry::Get().Find(std::type_index(typeid(*this)));
        typeLooked_ = true;
    }
    return type_;
}

RoutineHandle Component::StartRoutine(Routine r, std::string name) {
    return EngineInternal(engine()).routines().Start(this, std::move(r), std::move(name));
}

void Component::StopRoutine(RoutineHandle h) {
    EngineInternal(engine()).routines().Stop(h);
}
void Component::StopRoutine(std::string_view name) {
    EngineInternal(engine()).routines().Stop(this, name);
}
void Component::StopAllRoutines() {
    EngineInternal(engine()).routines().StopAll(this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return EngineInternal(engine()).routines().IsRunning(this, name);
}

void Component::Invoke(const std::string& method, double delaySeconds) {
    const TypeInfo* t = Type();
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("Invoke: " + (t ? t->name : std::string("an unregistered component")) +
                   " has no operation '" + method + "'");
        return;
    }
    // The component may be destroyed before the delay is over, so the call holds a Ref and does
    // nothing once that is empty.
    Ref<Component> self(this);
    EngineInternal(engine()).routines().Invoke(this, method, delaySeconds, [self, m]() {
        if (Component* c = self.Get()) m->call(*c, {});
    });
}

void Component::CancelInvoke(std::string_view method) {
    EngineInternal(engine()).routines().CancelInvoke(this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return EngineInternal(engine()).routines().IsInvoking(this, method);
}

bool Component::CallMethod(std::string_view method) {
    const TypeInfo* t = Type();
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) return false;
    m->call(*this, {});
    return true;
}

}  // namespace engine
