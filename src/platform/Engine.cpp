/*
 * Runs the game's objects: it owns the open scene and the persistent one, and takes both through
 * each frame. Scene loads and destruction are only requested by scripts; Frame carries out a load
 * at its start and the destruction after LateUpdate. Loaded scenes and templates are first built
 * as dormant objects, then AdoptStaged attaches them and delivers Awake and OnEnable.
 * Per-component flags record which callbacks were delivered, so the different paths that enable,
 * disable and destroy do not repeat them.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneLoader.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      active_(std::make_unique<Scene>()),
      routines_(std::make_unique<RoutineScheduler>([this] { return time_; }, [this] { return frameCount_; })),
      physics2D_(std::make_unique<Physics2D>(*this)),
      physics3D_(std::make_unique<Physics3D>(*this)),
      display_(config_.platform, config_.screenWidth, config_.screenHeight),
      rng_(static_cast<std::mt19937::result_type>(config_.seed)) {
    lists_.resize(6);  // one per callback
    persistent_.name = "DontDestroyOnLoad";
    active_->name = "Untitled";
    // Engines can nest: the newest is current, and its destructor brings back the one before. They
    // must therefore be destroyed in reverse order, or the remembered pointer would outlive its
    // engine.
    previousCurrent_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Objects go without callbacks here; Shutdown() is the orderly way out.
    ClearLists();
    active_->roots.clear();
    persistent_.roots.clear();
    routines_.reset();
    if (g_current == this) g_current = previousCurrent_;
}

// Objects --------------------------------------------------------------------------

Scene& Engine::SceneFor(GameObject* parent) {
    // A child belongs to its parent's scene, which may be the persistent one; without a parent the
    // open scene is used.
    if (parent && parent->scene_) return *parent->scene_;
    return *active_;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    // A child takes over its parent's scene, dormancy and listing, so something added to a tree
    // that is still being built stays silent with it. A root goes straight into the open scene and
    // is listed at once.
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->dormant_ = parent->dormant_;
        raw->listed_ = parent->listed_;
        parent->children_.push_back(std::move(obj));
        raw->RefreshActive();
    } else {
        raw->scene_ = active_.get();
        raw->listed_ = true;
        active_->roots.push_back(std::move(obj));
    }
    return raw;
}

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->pendingDestroy_) return;
    // From now on it counts as inactive; callbacks and memory go at the end of the frame.
    pendingObjects_.emplace_back(obj);
    // The flag makes a second Destroy of the same object a no-op, and refreshing makes the object
    // count as inactive for the rest of the frame.
    obj->pendingDestroy_ = true;
    obj->RefreshActive();
}

// Only queues the component. DestroyPending later delivers its OnDisable and OnDestroy and frees
// it, while the object it sits on may live on.
void Engine::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    pendingComponents_.emplace_back(c);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;
    if (obj->scene_ == &persistent_) return;
    // The callback lists follow hierarchy order, where persistent objects come before the open
    // scene's. The tree is taken off the lists before the move and listed again afterwards, so it
    // ends up in its new place. The state is read first because the subtree is unlisted in
    // between.
    const bool listed = obj->listed_;
    if (listed) UnlistSubtree(obj);
    auto& roots = obj->scene_ ? obj->scene_->roots : active_->roots;
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == obj) {
            // Ownership is taken out before the slot is erased; erasing first would delete the
            // object.
            auto owned = std::move(*it);
            roots.erase(it);
            persistent_.roots.push_back(std::move(owned));
            break;
        }
    // Descendants carry their own scene pointer, so the whole tree has to be marked, not just the
    // root.
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->scene_ = &persistent_;
        for (auto& ch : o->children_) mark(ch.get());
    };
    mark(obj);
    if (listed) ListSubtree(obj);
}

void Engine::KeepSingleAcrossLoads(GameObject* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;
    // The root is made persistent first, then remembered once, however often this is called.
    // LoadSceneFile hands the remembered roots to the scene builder.
    DontDestroyOnLoad(obj);
    for (auto& kept : singleKept_)
        if (kept.Get() == obj) return;
    singleKept_.emplace_back(obj);
}

std::vector<GameObject*> Engine::SingleKeptRoots() const {
    std::vector<GameObject*> out;
    // Entries are not removed when their object goes, so dead, dying or no longer persistent ones
    // are filtered out on each call.
    for (auto& kept : singleKept_)
        if (GameObject* o = kept.Get(); o && !o->pendingDestroy_ && o->scene_ == &persistent_)
            out.push_back(o);
    return out;
}

bool Engine::IsPersistent(const GameObject* obj) const {
    return obj && obj->scene_ == &persistent_;
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
    // Visits a parent before its children and skips a whole subtree once its top is marked for
    // destruction. The loops go by index and read the size again each time, so `fn` may add
    // objects during the walk.
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->pendingDestroy_) return;
        fn(o);
        for (size_t i = 0; i < o->children_.size(); ++i) walk(o->children_[i].get());
    };
    for (size_t i = 0; i < persistent_.roots.size(); ++i) walk(persistent_.roots[i].get());
    for (size_t i = 0; i < active_->roots.size(); ++i) walk(active_->roots[i].get());
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : persistent_.roots)
        if (!r->pendingDestroy_) out.push_back(r.get());
    for (auto& r : active_->roots)
        if (!r->pendingDestroy_) out.push_back(r.get());
    return out;
}

GameObject* Engine::FindByPath(std::string_view path) const {
    return engine::FindByPath(Roots(), path);
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    // A name with a slash is resolved as a path, and an inactive result gives nullptr without
    // looking for another match. A plain name skips inactive objects and returns the first active
    // one in hierarchy order, persistent objects first.
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* o = FindByPath(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* o) {
        if (!found && o->name == nameOrPath && o->activeInHierarchy()) found = o;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* o) {
        if (!found && o->tag == tag && o->activeInHierarchy()) found = o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject* o) {
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
    });
    return out;
}

// Callbacks ----------------------------------------------------------------------------

void Engine::NotifyAwakeAndEnable(GameObject* obj) {
    // Nothing is delivered to an inactive or dormant object. Its components keep awoken_ false, so
    // they get their Awake when the object is activated or adopted later.
    if (!obj->activeInHierarchy() || obj->dormant_) return;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->pendingDestroy_) continue;
        // The flags are set before the callbacks they stand for. If Awake switches its own
        // component off and on again, NotifyComponentEnabled already delivers OnEnable, and the
        // check below then finds it done. Awake runs for disabled components too; only OnEnable
        // depends on the enabled flag.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (!obj->activeInHierarchy()) return;  // Awake deactivated its own object
        }
        if (c->enabled_ && !c->enabledNotified_ && c->IsAlive()) {
            c->enabledNotified_ = true;
            c->OnEnable();
            if (!obj->activeInHierarchy()) return;
        }
    }
    // Children come after all of the parent's components, so a parent's Awake has run before its
    // children's. A child's callback may deactivate this object, which ends the loop.
    for (size_t i = 0; i < obj->children_.size(); ++i) {
        GameObject* ch = obj->children_[i].get();
        if (ch->activeSelf_) NotifyAwakeAndEnable(ch);
        if (!obj->activeInHierarchy()) return;
    }
}

void Engine::NotifyDisable(GameObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        // OnDisable goes only to components that had their OnEnable, which keeps the two in pairs
        // even when this runs again for the same tree.
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) NotifyDisable(obj->children_[i].get());
    // Routines stop for every object in the tree, whether or not its components were enabled.
    if (routines_) routines_->StopAllOf(obj);
}

void Engine::NotifyComponentAdded(Component* c) {
    GameObject* obj = c->owner_;
    // Components added to a dormant or inactive object wait; NotifyAwakeAndEnable delivers their
    // Awake when the object wakes.
    if (obj->dormant_ || !obj->activeInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    // Checked again after Awake, which may have disabled or destroyed the component or deactivated
    // its object.
    if (c->enabled_ && !c->enabledNotified_ && obj->activeInHierarchy() && c->IsAlive() &&
        !c->pendingDestroy_) {
        c->enabledNotified_ = true;
        c->OnEnable();
    }
}

void Engine::NotifyComponentEnabled(Component* c, bool enabled) {
    GameObject* obj = c->owner_;
    if (!obj || !obj->activeInHierarchy()) return;
    if (enabled) {
        // Awake can still be due here, for example when an earlier component's Awake enables a
        // later one on the same object. The enabled flag is then read again, since that Awake may
        // have switched the component off.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enabledNotified_) {
            c->enabledNotified_ = true;
            c->OnEnable();
        }
    } else if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
}

// Frame ------------------------------------------------------------------------------------

void Engine::Frame(double dt) {
    // While paused neither the clock nor the frame count advances, and a requested scene load
    // waits as well.
    if (app_.paused || app_.shutDown) return;
    ++frameCount_;
    dt_ = static_cast<float>(dt);
    time_ += dt;
    input_.BeginFrame();

    if (pendingLoad_) {
        int index = *pendingLoad_;
        // Cleared before loading, so a LoadScene called from the new scene's Awake is kept and
        // carried out in the next frame rather than lost.
        pendingLoad_.reset();
        DoLoad(index);
    }

    // Start: once, before the component's first update.
    RunCallbacks(kCallsStart, [](Component* c) {
        if (!c->started_ && c->awoken_) {
            c->started_ = true;
            c->Start();
        }
    });
    // Started components leave the list for good.
    auto& starting = lists_[0].items;
    // Components that have not started, such as those whose Start has not been reached yet, stay
    // on the list for a later frame. The bit in listedIn_ is cleared together with the entry so
    // that both agree.
    starting.erase(std::remove_if(starting.begin(), starting.end(),
                                  [](Component* c) {
                                      if (!c->started_) return false;
                                      c->listedIn_ &= ~static_cast<std::uint32_t>(kCallsStart);
                                      return true;
                                  }),
                   starting.end());

    fixedAccumulator_ += dt;
    // The slack keeps rounding in the sum from putting off a step that is due. With steps of 0.02,
    // a frame of 0.05 runs two steps and leaves 0.01 for the next frame. A frame shorter than a
    // step may run none.
    constexpr double kSlack = 1e-9;
    while (fixedAccumulator_ + kSlack >= config_.fixedDeltaTime) {
        fixedAccumulator_ -= config_.fixedDeltaTime;
        // Movers are told before and after the whole step, scripts and physics included, so that
        // both ends of the motion are known for drawing between them.
        NoteStepMotion(true);
        inFixedStep_ = true;
        RunCallbacks(kCallsFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        if (physics2D_->Step()) ++callbacksRun_;
        inFixedStep_ = false;
        NoteStepMotion(false);
    }
    // How far the frame lies into the next step: 0.01 left over from steps of 0.02 gives 0.5. The
    // slack can leave the remainder slightly below zero, hence the clamp.
    stepFraction_ = static_cast<float>(std::clamp(fixedAccumulator_ / config_.fixedDeltaTime, 0.0, 1.0));

    RunSystems(Phase::Input);
    RunCallbacks(kCallsUpdate, [](Component* c) { c->Update(); });
    routines_->Tick();
    RunSystems(Phase::Animation);
    RunCallbacks(kCallsLateUpdate, [](Component* c) { c->LateUpdate(); });
    // Comes before drawing, so objects destroyed during the frame are gone from the scene by then.
    // A Destroy made by a render system waits for the next frame.
    DestroyPending();
    RunSystems(Phase::Render);
}

void Engine::NoteStepMotion(bool before) {
    // By index: a step's scripts may add or remove movers.
    const auto& movers = ComponentsOf<InterpolatedMotion>();
    for (size_t i = 0; i < movers.size(); ++i) {
        auto* m = static_cast<InterpolatedMotion*>(movers[i]);
        if (!m->isActiveAndEnabled()) continue;
        if (before)
            m->BeforeStep();
        else
            m->AfterStep();
    }
}

Vector3 Engine::DrawnPosition(const GameObject& obj) const {
    // An object without an active mover is drawn where its transform stands.
    const auto* m = obj.GetComponent<InterpolatedMotion>();
    return m && m->isActiveAndEnabled() ? m->Drawn(stepFraction_) : obj.transform.position();
}

// Puts moving objects at their interpolated positions for as long as this value lives, and the
// destructor puts them back. Scripts and physics must not run in between, or they would work from
// the drawn positions and lose their changes on the way out.
Engine::DrawnPlaces::DrawnPlaces(Engine& engine) {
    for (Component* c : engine.ComponentsOf<InterpolatedMotion>()) {
        auto* m = static_cast<InterpolatedMotion*>(c);
        if (!m->isActiveAndEnabled()) continue;
        Transform& t = m->transform();
        const Vector3 at = t.position(), drawn = m->Drawn(engine.stepFraction_);
        if (drawn.x == at.x && drawn.y == at.y && drawn.z == at.z) continue;
        moved_.push_back({Ref<GameObject>(m->gameObject()), at});
        t.SetPosition(drawn);
    }
}

Engine::DrawnPlaces::~DrawnPlaces() {
    for (auto& [obj, at] : moved_)
        if (GameObject* o = obj.Get()) o->transform.SetPosition(at);
}

void Engine::RunSystems(Phase phase) {
    // The functions are copied first, so a system may add or remove systems while it runs. One
    // removed during the pass still runs this time, and one added waits for the next pass of its
    // phase.
    std::vector<std::function<void()>> fns;
    for (auto& s : systems_)
        if (s.phase == phase) fns.push_back(s.fn);
    for (auto& f : fns) f();
}

Engine::SystemId Engine::AddSystem(Phase phase, std::function<void()> fn) {
    systems_.push_back({nextSystem_, phase, std::move(fn)});
    return nextSystem_++;
}

void Engine::RemoveSystem(SystemId id) {
    systems_.erase(
        std::remove_if(systems_.begin(), systems_.end(), [&](const System& s) { return s.id == id; }),
        systems_.end());
}

void Engine::DestroyTree(GameObject* obj, bool callbacks) {
    // Children are torn down before their parent, and on each object OnDisable comes before
    // OnDestroy. A component that never had its Awake gets no OnDestroy. The dead mark follows the
    // callbacks, and the memory stays with the caller, who must release it.
    if (callbacks) {
        for (size_t i = 0; i < obj->children_.size(); ++i) DestroyTree(obj->children_[i].get(), true);
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
        }
    }
    obj->MarkDead();
    for (auto& c : obj->components_) c->MarkDead();
}

void Engine::DestroyPending() {
    // Components first (their objects may survive), then whole objects.
    auto comps = std::move(pendingComponents_);
    // Callbacks below may queue more work, so the loop runs over its own copy. Components queued
    // by them wait for the next frame, while objects queued by them are still handled by the loop
    // further down.
    pendingComponents_.clear();
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        routines_->StopAll(c);
        // Taken off the lists before it is freed, because the lists hold plain pointers. The same
        // goes for UnlistSubtree below.
        UnlistComponent(c);
        GameObject* o = c->owner_;
        auto& v = o->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                v.erase(it);
                break;
            }
    }
    // Repeats until the queue stays empty, since an OnDestroy may destroy further objects.
    while (!pendingObjects_.empty()) {
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& r : objs) {
            GameObject* o = r.Get();
            // Empty when the object has already gone, for example a child queued after its parent.
            if (!o) continue;
            physics2D_->EndContactsOf(o);
            DestroyTree(o, true);
            routines_->StopAllOf(o);
            if (o->listed_) UnlistSubtree(o);
            // Holds the detached object until the end of this turn, so it is freed only after its
            // callbacks, routines and list entries are done with.
            std::unique_ptr<GameObject> owned;
            if (o->parent_) {
                owned = o->parent_->DetachChild(o);
            } else {
                auto& roots = o->scene_ ? o->scene_->roots : active_->roots;
                for (auto it = roots.begin(); it != roots.end(); ++it)
                    if (it->get() == o) {
                        owned = std::move(*it);
                        roots.erase(it);
                        break;
                    }
            }
        }
    }
}

// Scenes --------------------------------------------------------------------------------

// The build list is read once, on the first question about it; a missing or
// broken list is kept as its error and answers with no scenes.
const Engine::BuildList& Engine::Builds() const {
    if (buildList_) return *buildList_;
    auto& list = buildList_.emplace();
    auto file = config_.assetsDir / "settings" / "build.json";
    auto text = Files::ReadAllText(file);
    if (!text) {
        list.error = file.string() + ": missing";
        return list;
    }
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& s : j.at("scenes"))
            list.files.push_back(config_.assetsDir / "scenes" / (s.get<std::string>() + ".json"));
    } catch (const std::exception& e) {
        // Entries read before the failure are dropped, so the list is either complete or empty.
        list.files.clear();
        list.error = file.string() + ": " + e.what();
    }
    return list;
}

int Engine::SceneCount() const {
    return static_cast<int>(Builds().files.size());
}

std::optional<std::filesystem::path> Engine::ScenePath(int buildIndex) const {
    auto& files = Builds().files;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(files.size())) return std::nullopt;
    return files[static_cast<size_t>(buildIndex)];
}

void Engine::LoadScene(int buildIndex) {
    // Only the request is kept, and a later call in the same frame replaces it. An index outside
    // the build list is reported when the load is carried out, not here.
    pendingLoad_ = buildIndex;
    if (auto file = ScenePath(buildIndex)) PrefetchSceneFile(*file);
}

void Engine::PrefetchScene(int buildIndex) {
    if (auto file = ScenePath(buildIndex)) PrefetchSceneFile(*file);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoad_ = buildIndex;
    if (auto file = ScenePath(buildIndex)) PrefetchSceneFile(*file);
    // The operation is tied to the next load that is carried out, not to its own index. If another
    // request replaces this one, it completes with that.
    pendingAsync_.push_back(op);
    return op;
}

void Engine::DoLoad(int buildIndex) {
    ++callbacksRun_;
    std::string error;
    if (!LoadSceneNow(buildIndex, &error)) Log::Error(error);
    // Operations are completed after a failed load too, so a routine waiting for one does not
    // hang; isDone does not mean that the scene changed.
    for (auto& op : pendingAsync_) {
        op->isDone = true;
        op->progress = 1;
    }
    pendingAsync_.clear();
}

bool Engine::LoadSceneNow(int buildIndex, std::string* error) {
    auto& list = Builds();
    if (list.files.empty()) {
        if (error) *error = "cannot load scene " + std::to_string(buildIndex) + ": " + list.error;
        return false;
    }
    auto file = ScenePath(buildIndex);
    if (!file) {
        if (error)
            *error = "no scene number " + std::to_string(buildIndex) + " in the build list (" +
                     std::to_string(list.files.size()) + " scenes)";
        return false;
    }
    return LoadSceneFile(*file, buildIndex, error);
}

void Engine::AdoptStaged(std::vector<std::unique_ptr<GameObject>> roots, Scene& into, GameObject* parent) {
    // Keeps plain pointers, because ownership moves into the parent or the scene before the
    // objects are woken.
    std::vector<GameObject*> raws;
    std::function<void(GameObject*)> wake = [&](GameObject* o) {
        o->dormant_ = false;
        o->scene_ = &into;
        for (auto& ch : o->children_) wake(ch.get());
    };
    for (auto& r : roots) {
        GameObject* raw = r.get();
        raws.push_back(raw);
        if (parent) {
            raw->parent_ = parent;
            parent->children_.push_back(std::move(r));
        } else {
            into.roots.push_back(std::move(r));
        }
        wake(raw);
        raw->RefreshActive();
        if (parent ? parent->listed_ : IsListedScene(&into)) ListSubtree(raw);
    }
    // Waking is a second pass: by now all roots are attached and active, so an Awake in the first
    // can find objects in the last. An object under an inactive parent gets no Awake yet.
    for (auto* r : raws)
        if (r->IsAlive()) NotifyAwakeAndEnable(r);
}

bool Engine::LoadSceneFile(const std::filesystem::path& file, int buildIndex, std::string* error) {
    std::vector<std::unique_ptr<GameObject>> staged;
    try {
        // The new scene is built in full before the old one is touched, so a file that fails to
        // load leaves the game in the scene it was in.
        staged = BuildSceneFile(*this, file, SingleKeptRoots());
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        return false;
    }
    // The old scene goes with its callbacks, then the new one wakes up.
    auto old = std::move(active_);
    // The empty new scene is in place before the old one's callbacks run, so a root object created
    // from an OnDestroy lands in the new scene instead of the one being torn down.
    active_ = std::make_unique<Scene>();
    active_->name = file.stem().string();
    active_->buildIndex = buildIndex;
    UnlistScene(*old);
    for (auto& r : old->roots) physics2D_->EndContactsOf(r.get());
    for (auto& r : old->roots) {
        // Within a root every OnDisable comes before the first OnDestroy; DestroyTree finds the
        // flags cleared and does not repeat them. Memory is released only after the last root's
        // callbacks, so old objects can still reach each other until then.
        if (r->activeInHierarchy()) NotifyDisable(r.get());
        DestroyTree(r.get(), true);
    }
    old->roots.clear();
    AdoptStaged(std::move(staged), *active_, nullptr);
    return true;
}

GameObject* Engine::Instantiate(std::string_view resourcePath, GameObject* parent) {
    auto file = config_.assetsDir / "resources" / (std::string(resourcePath) + ".json");
    std::unique_ptr<GameObject> obj;
    try {
        // A template that cannot be built is logged and gives nullptr, so callers must check. On
        // success Awake and OnEnable have already run by the time this returns, provided the
        // object is active in the hierarchy.
        obj = BuildTemplateFile(*this, file);
    } catch (const LoadError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    GameObject* raw = obj.get();
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(obj));
    AdoptStaged(std::move(roots), parent ? SceneFor(parent) : *active_, parent);
    return raw;
}

std::optional<std::string> Engine::LoadTextResource(std::string_view resourcePath) const {
    // The order of the extensions decides: where a .csv and a .txt share a name, the .csv is read.
    // The first file that exists ends the search, even if reading it fails.
    for (const char* ext : {".csv", ".txt", ".json"}) {
        auto file = config_.assetsDir / "resources" / (std::string(resourcePath) + ext);
        if (Files::Exists(file)) return Files::ReadAllText(file);
    }
    return std::nullopt;
}

void Engine::UnloadUnusedAssets() {
    // Frees nothing itself; whoever holds assets registers a system for this phase.
    RunSystems(Phase::UnloadAssets);
}

// Application ----------------------------------------------------------------------------

void Engine::Quit(int exitCode) {
    // Only records the wish. The game loop has to act on it and call Shutdown, which delivers the
    // quit callbacks.
    app_.quitRequested = true;
    app_.exitCode = exitCode;
}

void Engine::SetApplicationPaused(bool paused) {
    // Repeated reports of the same state are dropped, so each change reaches the components once.
    if (paused == app_.paused) return;
    app_.paused = paused;
    RunCallbacks(kCallsPause, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (app_.shutDown) return;
    RunCallbacks(kCallsQuit, [](Component* c) { c->OnApplicationQuit(); });
    // Set after the quit callbacks and before the teardown, so Frame does nothing from here on and
    // a second Shutdown returns at once. The open scene goes before the persistent one, whose
    // objects are still there for its last callbacks.
    app_.shutDown = true;
    for (auto* scene : {active_.get(), &persistent_}) {
        for (auto& r : scene->roots) {
            if (r->activeInHierarchy()) NotifyDisable(r.get());
            DestroyTree(r.get(), true);
        }
        UnlistScene(*scene);
        scene->roots.clear();
    }
}

void Display::Vibrate() {
    Log::Write("vibrate");
}

int Engine::RandomRange(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives the minimum and draws nothing from the generator. Otherwise
    // the upper end is left out: 0 and 3 give 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(rng_);
}

float Engine::RandomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(rng_);
}

}  // namespace engine
