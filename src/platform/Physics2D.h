#pragma once
// 2D trigger colliders, contact start/end, ray casts; a 3D sphere-overlap query.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Engine;

class Collider2D : public Component {
public:
    Vector2 offset{};
    bool isTrigger = true;

    // World-space bounds (axis aligned; rotation is not applied).
    virtual Rect Bounds() const = 0;
    virtual bool OverlapPoint(Vector2 p) const = 0;
    // Distance along the ray to the first contact, or < 0 for none. A ray that
    // starts inside the collider hits it at distance 0.
    virtual float RayDistance(Vector2 origin, Vector2 dir, float maxDistance) const = 0;
    bool Overlaps(const Collider2D& other) const;
    Vector2 WorldCenter() const;
    // A circle rather than a box (a step tests box pairs by their bounds alone).
    virtual bool IsCircle() const { return false; }

    std::uint64_t serial() const { return serial_; }
    Collider2D();

private:
    std::uint64_t serial_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Rect Bounds() const override;
    bool OverlapPoint(Vector2 p) const override;
    float RayDistance(Vector2 origin, Vector2 dir, float maxDistance) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    float WorldRadius() const;
    Rect Bounds() const override;
    bool OverlapPoint(Vector2 p) const override;
    float RayDistance(Vector2 origin, Vector2 dir, float maxDistance) const override;
    bool IsCircle() const override { return true; }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}

    // One physics step's contact evaluation: ended contacts first, then new
    // ones. True when it called a script (a contact started or ended).
    bool Step();
    // The closest collider on the ray among objects whose layer is in the mask.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f, int layerMask = ~0) const;
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e30f,
                                         int layerMask = ~0) const;
    Collider2D* OverlapPoint(Vector2 p, int layerMask = ~0) const;
    // How far, as a fraction of `delta` in [0, 1], the box can move before it
    // meets a solid collider (one that is not a trigger; circles count as
    // their bounds). Colliders on `self` and its children, and solids the box
    // already overlaps, do not block, so a body placed inside one can walk out.
    float SolidCast(Rect box, Vector2 delta, const GameObject* self = nullptr) const;
    // The bounds of the solid colliders that meet `area` (edges touching count),
    // leaving out those on `self` and its children: one gathering for many
    // sweeps (a body feeling its way round a corner, a floor cut into cells).
    std::vector<Rect> SolidsIn(Rect area, const GameObject* self = nullptr) const;
    // SolidCast against bounds gathered before.
    static float SweepAgainst(Rect box, Vector2 delta, const std::vector<Rect>& solids);
    // Whether the box overlaps one of them (touching edges do not).
    static bool OverlapsAny(Rect box, const std::vector<Rect>& solids);

    // Ends the contacts of colliders on an object about to be destroyed, while both sides still exist.
    void EndContactsOf(GameObject* dying);
    size_t ContactCount() const { return contacts_.size(); }

private:
    void Collect(std::vector<Collider2D*>& out) const;
    void Notify(Collider2D* self, Collider2D* other, bool enter);

    Engine& engine_;
    struct Contact {
        Ref<Collider2D> a, b;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    std::map<PairKey, Contact> contacts_;
    // The keys of contacts_ in its order: a step at rest compares against
    // these, not by walking the map.
    std::vector<PairKey> contactKeys_;
    mutable std::vector<Collider2D*> scratch_;
    // A step's workspace, kept between steps.
    struct Item {
        Collider2D* c;
        Rect b;
        bool circle;
    };
    std::vector<Item> items_;
    std::vector<std::pair<PairKey, std::pair<Collider2D*, Collider2D*>>> touching_;
};

// 3D colliders exist only for the grid finder's sphere test.
class Collider3D : public Component {
public:
    Vector3 center{};
    virtual bool OverlapsSphere(Vector3 c, float r) const = 0;
};
class BoxCollider : public Collider3D {
public:
    Vector3 size{1, 1, 1};
    bool OverlapsSphere(Vector3 c, float r) const override;
};
class SphereCollider : public Collider3D {
public:
    float radius = 0.5f;
    bool OverlapsSphere(Vector3 c, float r) const override;
};

class Physics3D {
public:
    explicit Physics3D(Engine& engine) : engine_(engine) {}
    std::vector<Collider3D*> OverlapSphere(Vector3 center, float radius, int layerMask = ~0) const;
    bool CheckSphere(Vector3 center, float radius, int layerMask = ~0) const {
        return !OverlapSphere(center, radius, layerMask).empty();
    }

private:
    Engine& engine_;
};

}  // namespace engine
