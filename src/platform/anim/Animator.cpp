/*
 * Plays a controller's states as a small state machine. The system added in OnEnable calls Advance
 * each animation phase; Advance checks transitions, moves time_, writes the tracks through
 * registered fields and only then calls the events of the time just passed. Those calls may Play
 * another state or destroy the animator, so callers compare entered_, which Enter raises, and
 * check that the animator is alive before going on. Parameters and states exist only after a
 * start, hence EnsureStarted in Awake, Play, SetTrigger and SetBool.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Reflect.h"

namespace engine {

void Animator::RegisterType() {
    RegisterComponent<Animator, Component>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Method("Stop", &Animator::Stop)
        .Method("Play", &Animator::PlayByName)
        .Method("SetTrigger", &Animator::SetTriggerByName);
}

namespace {
[[maybe_unused]] const bool registered = (Animator::RegisterType(), true);
}  // namespace

// Set-up -----------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    triggers_.clear();
    warned_.clear();
    bools_.clear();
    state_ = -1;
    if (!controller_) return;
    bools_.insert(controller_->bools.begin(), controller_->bools.end());
    Enter(controller_->defaultState);
}

// Needed when controller_ was filled in as a registered field, which bypasses SetController and
// leaves state_ at -1. Once a state is entered this does nothing, so progress is kept.
void Animator::EnsureStarted() {
    if (controller_ && state_ < 0) {
        bools_.insert(controller_->bools.begin(), controller_->bools.end());
        Enter(controller_->defaultState);
    }
}

void Animator::Awake() {
    EnsureStarted();
}

void Animator::OnEnable() {
    if (system_) return;
    // The callback holds a Ref instead of this, so it does nothing once the component is gone.
    system_ = engine().AddSystem(Engine::Phase::Animation, [self = Ref<Animator>(this)] {
        if (Animator* a = self.Get(); a && a->isActiveAndEnabled()) a->Advance(a->engine().deltaTime());
    });
}

// Only the per-frame call goes; state_ and time_ stay, so enabling again carries on from the same
// point.
void Animator::OnDisable() {
    if (system_) engine().RemoveSystem(*system_);
    system_.reset();
}

// Control ----------------------------------------------------------------------------------

const AnimationState* Animator::State() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

const std::string& Animator::currentState() const {
    static const std::string none;
    const AnimationState* s = State();
    return s ? s->name : none;
}

// Needs a controller and a valid index, as State() is dereferenced. Raising entered_ even when the
// same state is entered again lets callers notice a restart, and the empty written_ slots make the
// next WriteTracks write every track.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    stopped_ = false;
    finished_ = false;
    ++entered_;
    written_.assign(State()->tracks.size(), std::nullopt);
}

bool Animator::Play(std::string_view state, bool restart) {
    EnsureStarted();  // scripts may drive an animator whose object has not been active yet
    if (!controller_) {
        WarnOnce("no controller", "animator on \"" + gameObject()->Path() +
                                      "\" has no controller to play \"" + std::string(state) + "\"");
        return false;
    }
    int i = controller_->FindState(state);
    if (i < 0) {
        WarnOnce("state " + std::string(state), controller_->file + ": no state \"" + std::string(state) +
                                                    "\" to play on \"" + gameObject()->Path() + "\"");
        return false;
    }
    if (i == state_ && !restart && !finished_) {
        stopped_ = false;
        return true;
    }
    Enter(i);
    WriteTracks(true);
    return true;
}

void Animator::Stop() {
    stopped_ = true;
}

void Animator::SetTrigger(std::string_view name) {
    EnsureStarted();
    if (!controller_ || !controller_->triggers.count(std::string(name))) {
        WarnOnce("trigger " + std::string(name), (controller_ ? controller_->file : "animator") +
                                                     ": no trigger \"" + std::string(name) + "\" (on \"" +
                                                     gameObject()->Path() + "\")");
        return;
    }
    // Stays set until a transition uses it or ResetTrigger removes it; setting it twice before
    // that counts once.
    triggers_.insert(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureStarted();
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        WarnOnce("bool " + std::string(name), (controller_ ? controller_->file : "animator") +
                                                  ": no bool \"" + std::string(name) + "\" (on \"" +
                                                  gameObject()->Path() + "\")");
        return;
    }
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Playback ---------------------------------------------------------------------------------

bool Animator::EvaluateTransitions() {
    for (const AnimationTransition& t : controller_->transitions) {
        if (t.from >= 0 && t.from != state_) continue;
        if (t.from < 0 && t.to == state_) continue;
        // finished_ is set after the transitions were checked, so such a transition is taken at
        // the next Advance at the earliest.
        if (t.atEnd && !finished_) continue;
        bool holds = true;
        for (const AnimationCondition& c : t.when) {
            if (c.kind == AnimationCondition::Kind::Trigger)
                holds = holds && IsTriggerSet(c.parameter);
            else
                holds = holds && GetBool(c.parameter) == c.value;
        }
        if (!holds) continue;
        // Triggers are used up only for the winner; those of a transition that failed on another
        // condition stay set for later frames.
        for (const AnimationCondition& c : t.when)
            if (c.kind == AnimationCondition::Kind::Trigger) ResetTrigger(c.parameter);
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Advance(double dt) {
    if (!controller_ || state_ < 0) return;
    // Runs before the stopped and finished test so that a held clip can still be left; Enter
    // clears both flags.
    EvaluateTransitions();
    if (stopped_ || finished_) return;
    const AnimationState& s = *State();
    const double step = std::max(0.0, dt * speed * s.speed);
    const double from = time_;
    const std::uint64_t entry = entered_;
    double to = from + step;
    // Time is a sum of frame steps; a microsecond of slack keeps a 0.5 s clip to 30 frames.
    constexpr double kSlack = 1e-6;

    if (!s.loop && to + kSlack >= s.length) {
        time_ = s.length;
        WriteTracks(false);
        FireEvents(from, s.length, true);
        if (entered_ != entry || !IsAlive()) return;
        finished_ = true;
        if (!s.onEnd.empty()) Call(s.onEnd);
        return;
    }
    if (s.loop && to + kSlack >= s.length) {
        // With length 1, from 0.9 and step 0.3, to is 1.2 and wraps to 0.2: events from 0.9 up to
        // 1 fire first, then those from 0 up to 0.2.
        to = std::fmod(to, s.length);
        // fmod leaves a time just short of the length unchanged. Starting the new pass at 0 avoids
        // wrapping again next step and firing the pass's events twice.
        if (to + kSlack >= s.length) to = 0;
        time_ = to;
        WriteTracks(false);
        FireEvents(from, s.length, false);
        if (entered_ != entry || !IsAlive()) return;
        FireEvents(0, to, false);
        return;
    }
    time_ = to;
    WriteTracks(false);
    FireEvents(from, to, false);
}

void Animator::FireEvents(double from, double to, bool includeEnd) {
    const AnimationState* s = State();
    if (!s) return;
    // The range includes from but not to, so an event on the border between two steps fires once,
    // in the later one. A non-looping clip's last step has no later one and includes its end.
    for (const AnimationEvent& e : s->events)
        if (e.time >= from && (e.time < to || (includeEnd && e.time <= to)))
            if (!Call(e.call)) return;
}

// Walks up from the object and stops at the first one where a component accepts the method; the
// other components there are still tried. The result is also false when the call left the animator
// inactive or disabled.
bool Animator::Call(const std::string& method) {
    const std::uint64_t entry = entered_;
    const Ref<Animator> self(this);
    int called = 0;
    // The object's own components first; a clip on a child may end in its parent's script.
    for (GameObject* o = gameObject(); o && called == 0; o = o->parent()) {
        // Called methods may add or remove components, so the loop runs over a copy made of Refs
        // and skips those that are gone.
        std::vector<Ref<Component>> list;
        for (auto& c : o->components()) list.emplace_back(c.get());
        for (auto& c : list)
            if (c && c->CallMethod(method)) ++called;
    }
    // Must come before any member is read, as the call may have destroyed this animator.
    if (!self) return false;
    if (called == 0)
        WarnOnce("call " + method, controller_->file + ": state \"" + currentState() + "\": nothing on \"" +
                                       gameObject()->Path() + "\" or its parents has the operation \"" +
                                       method + "\"");
    return entered_ == entry && isActiveAndEnabled();
}

// Writing tracks -----------------------------------------------------------------------------

Component* Animator::Target(const AnimationTrack& t) {
    GameObject* o = t.path.empty() ? gameObject() : gameObject()->FindChild(t.path);
    if (!o) return nullptr;
    auto find = [&](std::string_view type) -> Component* {
        for (auto& c : o->components())
            if (c->IsAlive() && c->Type() && c->Type()->IsA(type)) return c.get();
        return nullptr;
    };
    if (!t.component.empty()) return find(t.component);
    if (Component* c = find("SpriteRenderer")) return c;
    return find("Image");
}

void Animator::WriteTracks(bool force) {
    const AnimationState* s = State();
    if (!s) return;
    for (size_t i = 0; i < s->tracks.size(); ++i) {
        const AnimationTrack& t = s->tracks[i];
        nlohmann::json value = t.kind == AnimationTrack::Kind::Sprites
                                   ? nlohmann::json(t.sprites[t.FrameAt(time_, s->loop)])
                                   : t.ValueAt(time_);
        // Compares with the last value written, not the component's present one, so a script's
        // change lasts until the track's value changes. A 6 fps sprite track advanced at 60 Hz is
        // written about once in ten frames.
        if (!force && written_[i] && *written_[i] == value) continue;
        WriteValue(i, t, value);
        // Stored even if WriteValue found no target, so a missing one is tried again only when the
        // value changes or a state is entered.
        written_[i] = std::move(value);
    }
}

void Animator::WriteValue(size_t track, const AnimationTrack& t, const nlohmann::json& value) {
    const std::string where =
        controller_->file + ": state \"" + currentState() + "\": track " + std::to_string(track);
    const std::string key = currentState() + "#" + std::to_string(track);
    Component* c = Target(t);
    if (!c) {
        std::string what = t.component.empty() ? "SpriteRenderer or Image" : t.component;
        std::string on = gameObject()->Path() + (t.path.empty() ? "" : "/" + t.path);
        WarnOnce(key, where + ": \"" + on + "\" has no " + what + " to animate");
        return;
    }
    const FieldInfo* f = c->Type()->FindField(t.field);
    if (!f) {
        WarnOnce(key, where + ": " + c->Type()->name + " has no field \"" + t.field + "\"");
        return;
    }
    LoadContext ctx(where);
    // A reader that rejects the value throws; catching it here turns that into a single warning
    // and lets the remaining tracks go on.
    try {
        f->read(static_cast<void*>(c), value, ctx);
    } catch (const std::exception& e) {
        WarnOnce(key, e.what());
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) Log::Warning(text);
}

}  // namespace engine
