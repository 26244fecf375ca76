// The engine's component lists: the components that have each per-frame
// callback, and those of the types the drawing and physics ask for, kept in
// hierarchy order as components are added and destroyed and objects move, so
// that a frame visits only what it calls and never walks the scene for them.
#include <algorithm>
#include <bit>
#include <cassert>

#include "platform/Engine.h"

namespace engine {

namespace {
// Also the index where the type lists begin in lists_: loops over types start here, and
// NoteActivity's mask of (1 << 6) - 1 = 63 cuts the type bits off.
constexpr size_t kCallbackLists = 6;  // one per bit of CallbackBits

// Any scene other than the persistent one ranks as the open scene, null included, so callers must
// pass only objects of those two.
int RootRank(const Scene& persistent, const Scene* s) {
    return s == &persistent ? 0 : 1;
}

// Parent first, then children in their stored order. This is the order Precedes defines, so what a
// walk collects is already sorted for the lists.
template <class Fn>
void WalkTree(GameObject* o, const Fn& fn) {
    fn(o);
    for (size_t i = 0; i < o->children().size(); ++i) WalkTree(o->children()[i].get(), fn);
}
}  // namespace

// Lifts the deeper object until both stand at one depth, then climbs both until they share a
// parent; the order of those two siblings decides. With a at depth 3 and b at depth 1, x climbs
// two steps first. The lists' binary searches rest on this order, so both objects must already be
// in their place in the tree.
bool Engine::Precedes(const GameObject* a, const GameObject* b) const {
    if (a == b) return false;
    auto depth = [](const GameObject* o) {
        int d = 0;
        for (; o->parent_; o = o->parent_) ++d;
        return d;
    };
    int da = depth(a), db = depth(b);
    const GameObject *x = a, *y = b;
    for (; da > db; --da) x = x->parent_;
    for (; db > da; --db) y = y->parent_;
    if (x == y) return x == a;  // an object comes before everything below it
    // At equal depth both sides run out of parents together, so two objects of different trees
    // stop here as two distinct roots.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    if (const GameObject* p = x->parent_) {
        for (auto& ch : p->children_) {
            if (ch.get() == x) return true;
            if (ch.get() == y) return false;
        }
        assert(false && "Precedes: a child its parent does not hold");
        return false;
    }
    int rx = RootRank(persistent_, x->scene_), ry = RootRank(persistent_, y->scene_);
    if (rx != ry) return rx < ry;
    for (auto& r : (rx == 0 ? persistent_ : *active_).roots) {
        if (r.get() == x) return true;
        if (r.get() == y) return false;
    }
    assert(false && "Precedes: a root its scene does not hold");
    return false;
}

// The mask of lists the component belongs in now, whatever listedIn_ says; callers compare the two
// or store the result.
std::uint32_t Engine::ListsFor(const Component* c) const {
    // The callback lists hold the components of active objects; the type lists all.
    std::uint32_t bits = c->owner_->activeInHierarchy_ ? c->callbacks_ & kCallsAll : 0u;
    // Start runs once, so a started component no longer qualifies for that list even when its
    // object becomes active again.
    if (c->started_) bits &= ~static_cast<std::uint32_t>(kCallsStart);
    // The tests look only at the dynamic type, so the first component of a type answers for all
    // later ones.
    auto [it, added] = typeListBits_.try_emplace(std::type_index(typeid(*c)), 0u);
    if (added)
        for (size_t i = kCallbackLists; i < lists_.size(); ++i)
            if (lists_[i].test(c)) it->second |= 1u << i;
    return bits | it->second;
}

void Engine::ListComponent(Component* c) {
    GameObject* o = c->owner_;
    // Lists that already hold the component are masked out, so a repeated call adds no duplicate.
    std::uint32_t bits = ListsFor(c) & ~c->listedIn_;
    c->listedIn_ |= bits;
    // Each turn takes the lowest set bit and clears it: 0b1010 gives list 1, then list 3.
    for (; bits; bits &= bits - 1) {
        auto& v = lists_[static_cast<size_t>(std::countr_zero(bits))].items;
        // After everything before the object and the object's own earlier components.
        auto at = std::partition_point(
            v.begin(), v.end(), [&](const Component* e) { return e->owner_ == o || Precedes(e->owner_, o); });
        v.insert(at, c);
    }
}

// Handles this object alone, not its children. Lists where some component's membership changes are
// found first, then the object's whole run in each is rebuilt, which keeps its components in their
// own order. A component listed in 0b000101 whose object turns inactive wants 0, so lists 0 and 2
// are rebuilt.
void Engine::NoteActivity(GameObject* obj) {
    constexpr std::uint32_t kCallbackBits = (1u << kCallbackLists) - 1;
    std::uint32_t touched = 0;
    for (auto& c : obj->components_) {
        std::uint32_t want = ListsFor(c.get()) & kCallbackBits;
        touched |= (c->listedIn_ & kCallbackBits) ^ want;
    }
    for (; touched; touched &= touched - 1) {
        const auto i = static_cast<size_t>(std::countr_zero(touched));
        const std::uint32_t bit = 1u << i;
        auto& v = lists_[i].items;
        // The object's own components are one run, after everything before it.
        auto at = std::partition_point(v.begin(), v.end(), [&](const Component* e) {
            return e->owner_ != obj && Precedes(e->owner_, obj);
        });
        auto end = at;
        while (end != v.end() && (*end)->owner_ == obj) ++end;
        // Erasing returns the place where the run stood, which is where the new run goes.
        at = v.erase(at, end);
        std::vector<Component*> run;
        for (auto& c : obj->components_) {
            c->listedIn_ &= ~bit;
            if (ListsFor(c.get()) & bit) {
                c->listedIn_ |= bit;
                run.push_back(c.get());
            }
        }
        v.insert(at, run.begin(), run.end());
    }
}

// Searches by pointer, so it does not depend on the object's place in the hierarchy. It does need
// listedIn_ to match the lists, because erase must be given an element that was found.
void Engine::UnlistComponent(Component* c) {
    for (std::uint32_t bits = c->listedIn_; bits; bits &= bits - 1) {
        auto& v = lists_[static_cast<size_t>(std::countr_zero(bits))].items;
        v.erase(std::find(v.begin(), v.end(), c));
    }
    c->listedIn_ = 0;
}

// The root must already stand in its new place, since the insertion point comes from Precedes.
void Engine::ListSubtree(GameObject* root) {
    std::vector<std::vector<Component*>> runs(lists_.size());
    WalkTree(root, [&](GameObject* o) {
        assert(!o->listed_ && "ListSubtree: already listed");
        o->listed_ = true;
        for (auto& c : o->components_) {
            c->listedIn_ = ListsFor(c.get());
            for (std::uint32_t bits = c->listedIn_; bits; bits &= bits - 1)
                runs[static_cast<size_t>(std::countr_zero(bits))].push_back(c.get());
        }
    });
    // The subtree is one stretch of the hierarchy order: each run goes in whole.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].empty()) continue;
        auto& v = lists_[i].items;
        auto at = std::partition_point(v.begin(), v.end(),
                                       [&](const Component* e) { return Precedes(e->owner_, root); });
        v.insert(at, runs[i].begin(), runs[i].end());
    }
}

// Must run while the root still stands in its old place: the subtree's entries are found as one
// stretch starting at the root. With a count of 3 and a start at 5, entries 5 to 7 go.
void Engine::UnlistSubtree(GameObject* root) {
    std::vector<size_t> counts(lists_.size());
    WalkTree(root, [&](GameObject* o) {
        o->listed_ = false;
        for (auto& c : o->components_) {
            for (std::uint32_t bits = c->listedIn_; bits; bits &= bits - 1)
                ++counts[static_cast<size_t>(std::countr_zero(bits))];
            c->listedIn_ = 0;
        }
    });
    for (size_t i = 0; i < counts.size(); ++i) {
        if (!counts[i]) continue;
        auto& v = lists_[i].items;
        auto at = std::partition_point(v.begin(), v.end(),
                                       [&](const Component* e) { return Precedes(e->owner_, root); });
        assert(static_cast<size_t>(v.end() - at) >= counts[i]);
        v.erase(at, at + static_cast<std::ptrdiff_t>(counts[i]));
    }
}

// Clears the marks first, then sweeps each list once for entries without their bit, so no place in
// the hierarchy has to be searched for.
void Engine::UnlistScene(Scene& scene) {
    for (auto& r : scene.roots)
        WalkTree(r.get(), [](GameObject* o) {
            o->listed_ = false;
            for (auto& c : o->components_) c->listedIn_ = 0;
        });
    for (size_t i = 0; i < lists_.size(); ++i) {
        auto& v = lists_[i].items;
        const std::uint32_t bit = 1u << i;
        v.erase(
            std::remove_if(v.begin(), v.end(), [bit](const Component* c) { return !(c->listedIn_ & bit); }),
            v.end());
    }
}

// The lists keep their index, type and test, and the components' own marks stay as they are.
void Engine::ClearLists() {
    for (auto& l : lists_) l.items.clear();
}

size_t Engine::TypedList(std::type_index type, ListTest test) {
    for (size_t i = kCallbackLists; i < lists_.size(); ++i)
        if (lists_[i].type == type) {
#ifndef NDEBUG
            // In debug builds each request for an existing list walks the whole hierarchy to
            // compare.
            std::vector<Component*> walked;
            ForEachObject([&](GameObject* o) {
                for (auto& c : o->components_)
                    if (test(c.get())) walked.push_back(c.get());
            });
            // A walk skips trees waiting for destruction; the list keeps them until they go.
            std::vector<Component*> listed;
            for (Component* c : lists_[i].items)
                if (!c->owner_->pendingDestroy_ && [&] {
                        for (const GameObject* o = c->owner_; o; o = o->parent_)
                            if (o->pendingDestroy_) return false;
                        return true;
                    }())
                    listed.push_back(c);
            assert(walked == listed && "a component list is out of step with the hierarchy");
#endif
            return i;
        }
    // Membership is a 32-bit mask, so the highest usable index is 31: six callback lists and up to
    // 26 type lists.
    assert(lists_.size() < 32 && "too many component lists");
    const size_t index = lists_.size();
    lists_.push_back({{}, type, test});
    // The remembered masks were made without this list's bit and would keep later components out
    // of it.
    typeListBits_.clear();
    // Persistent scene first, so plain appending leaves the new list in hierarchy order.
    for (auto* scene : {&persistent_, active_.get()})
        for (auto& r : scene->roots)
            WalkTree(r.get(), [&](GameObject* o) {
                // An object not listed yet gets this bit when ListSubtree reaches it; adding it
                // here too would enter it twice.
                if (!o->listed_) return;
                for (auto& c : o->components_)
                    if (test(c.get())) {
                        c->listedIn_ |= 1u << index;
                        lists_[index].items.push_back(c.get());
                    }
            });
    return index;
}

// `callback` must be a single bit, since its position picks the list: 0b100 means list 2.
void Engine::RunCallbacks(std::uint8_t callback, const std::function<void(Component*)>& fn) {
    const auto& list = lists_[static_cast<size_t>(std::countr_zero(callback))].items;
    // A callback may start another phase, which then uses the next depth's snapshot. A deque keeps
    // references to its elements valid when it grows at the end, so the outer snapshot stays
    // usable.
    if (snapshots_.size() <= callbackDepth_) snapshots_.emplace_back();
    std::vector<Component*>& snapshot = snapshots_[callbackDepth_];
    snapshot.clear();
    // Only active objects' components are in the list.
    for (Component* c : list)
        if (!c->pendingDestroy_ && c->enabled_) snapshot.push_back(c);
#ifndef NDEBUG
    CheckCallbackOrder(callback, snapshot);
#endif
    // The destructor restores the depth even if a callback throws.
    struct Depth {
        size_t& d;
        explicit Depth(size_t& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(callbackDepth_);
    for (Component* c : snapshot) {
        // Destruction is deferred, so the pointer is valid; its state may have changed.
        if (c->pendingDestroy_ || !c->owner_->activeInHierarchy() || !c->enabled_) continue;
        ++callbacksRun_;
        fn(c);
    }
}

// Compares order as well as content, so a component in the wrong place fails just like a missing
// one.
void Engine::CheckCallbackOrder(std::uint8_t callback, const std::vector<Component*>& snapshot) const {
    // What a walk of the whole hierarchy would call, in its order.
    std::vector<Component*> walked;
    ForEachObject([&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components_)
            if (!c->pendingDestroy_ && c->enabled_ && (c->callbacks_ & callback) &&
                !(callback == kCallsStart && c->started_))
                walked.push_back(c.get());
    });
    assert(walked == snapshot && "a callback list is out of step with the hierarchy");
    (void)snapshot;
}

}  // namespace engine
