/*
 * Answers 2D collider queries, tracks trigger contacts from step to step, and offers a sphere
 * overlap query in 3D. Colliders work out their world shape from the transform when asked;
 * position and scale count, rotation does not. Collect gathers the active 2D colliders for a step
 * or query. Step compares the touching pairs with contacts_ and notifies both objects of what
 * began or ended. contactKeys_ mirrors the keys of contacts_ in order, so both must change
 * together.
 */
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/StepMotion.h"

namespace engine {

ENGINE_REGISTER(BoxCollider2D, Component,
                .Field("offset", &BoxCollider2D::offset)
                    .Field("isTrigger", &BoxCollider2D::isTrigger)
                    .Field("size", &BoxCollider2D::size))
ENGINE_REGISTER(CircleCollider2D, Component,
                .Field("offset", &CircleCollider2D::offset)
                    .Field("isTrigger", &CircleCollider2D::isTrigger)
                    .Field("radius", &CircleCollider2D::radius))
ENGINE_REGISTER(BoxCollider, Component,
                .Field("center", &BoxCollider::center).Field("size", &BoxCollider::size))
ENGINE_REGISTER(SphereCollider, Component,
                .Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius))
ENGINE_REGISTER(InterpolatedMotion, Component)

namespace {
// Serials follow construction order and are not reused, so contacts sort the same way regardless
// of memory addresses, and a new collider at an old address is not mistaken for the old one.
std::uint64_t g_nextSerial = 1;

// Slab test against an axis-aligned box; start inside counts as 0.
float RayBox(Rect r, Vector2 o, Vector2 d, float maxDist) {
    if (r.ContainsClosed(o)) return 0;
    float tmin = 0, tmax = maxDist;
    const float lo[2] = {r.x, r.y}, hi[2] = {r.x + r.width, r.y + r.height};
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    // Each axis narrows tmin..tmax to the stretch of the ray between that axis's two sides. For a
    // box from x = 2 to 4 and a ray from x = 0 along +x at a height within the box, the range
    // becomes 2..4 and the result is 2. tmax starts at maxDist, so a box further away empties the
    // range and gives -1.
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to these sides would divide by almost zero. It either runs between them
        // for its whole length or misses.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return -1;
            continue;
        }
        float t1 = (lo[i] - os[i]) / ds[i], t2 = (hi[i] - os[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    return tmin;
}
}  // namespace

Collider2D::Collider2D() : serial_(g_nextSerial++) {}

// The offset is scaled with the object: an offset of 1 at scale 2 lies 2 units from the position.
Vector2 Collider2D::WorldCenter() const {
    Vector3 s = transform().lossyScale();
    Vector3 p = transform().position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

// All comparisons are strict, so shapes that merely touch do not overlap.
bool Collider2D::Overlaps(const Collider2D& other) const {
    auto* ca = dynamic_cast<const CircleCollider2D*>(this);
    auto* cb = dynamic_cast<const CircleCollider2D*>(&other);
    if (ca && cb) {
        float r = ca->WorldRadius() + cb->WorldRadius();
        return (ca->WorldCenter() - cb->WorldCenter()).SqrMagnitude() < r * r;
    }
    if (ca || cb) {
        const CircleCollider2D* c = ca ? ca : cb;
        Rect box = ca ? other.Bounds() : Bounds();
        Vector2 cc = c->WorldCenter();
        // Finds the point of the box nearest to the circle's centre. For a box spanning 0..2 on
        // both axes and a centre at (3, 1) it is (2, 1), at distance 1, so a radius of 1.5
        // overlaps. A centre inside the box is its own nearest point, at distance 0.
        float nx = Mathf::Clamp(cc.x, box.x, box.x + box.width);
        float ny = Mathf::Clamp(cc.y, box.y, box.y + box.height);
        float r = c->WorldRadius();
        return (Vector2{nx, ny} - cc).SqrMagnitude() < r * r;
    }
    Rect a = Bounds(), b = other.Bounds();
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect BoxCollider2D::Bounds() const {
    Vector3 s = transform().lossyScale();
    Vector2 c = WorldCenter();
    // A negative scale mirrors the object; the absolute value keeps width and height from going
    // negative, which the comparisons on bounds rely on.
    float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    return Bounds().ContainsClosed(p);
}

float BoxCollider2D::RayDistance(Vector2 origin, Vector2 dir, float maxDistance) const {
    return RayBox(Bounds(), origin, dir, maxDistance);
}

// The shape stays a circle under uneven scale by taking the larger axis: radius 1 at scale (2, -3)
// gives 3.
float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Rect CircleCollider2D::Bounds() const {
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    float r = WorldRadius();
    return (p - WorldCenter()).SqrMagnitude() <= r * r;
}

// Solves for the distance at which the ray meets the circle; d must have length 1, as the
// quadratic leaves out its squared length. From (0, 0) along +x to a circle at (5, 0) with radius
// 1: b = -5, c = 24, disc = 1, so t = 5 - 1 = 4.
float CircleCollider2D::RayDistance(Vector2 o, Vector2 d, float maxDistance) const {
    if (OverlapPoint(o)) return 0;
    Vector2 m = o - WorldCenter();
    float r = WorldRadius();
    float b = Vector2::Dot(m, d);
    float c = m.SqrMagnitude() - r * r;
    // The origin is outside and the ray points away from the centre, so the circle lies behind it.
    if (c > 0 && b > 0) return -1;
    float disc = b * b - c;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    if (t < 0) t = 0;
    return t <= maxDistance ? t : -1;
}

// Physics2D -------------------------------------------------------------------

void Physics2D::Collect(std::vector<Collider2D*>& out) const {
    // The queries share scratch_ as their buffer, so a list is only good until the next Collect.
    // Step runs its callbacks after it has finished reading the buffer, which lets them make
    // queries of their own.
    out.clear();
    for (Component* c : engine_.ComponentsOf<Collider2D>())
        if (c->enabled() && c->IsAlive() && c->gameObject()->activeInHierarchy())
            out.push_back(static_cast<Collider2D*>(c));
}

void Physics2D::Notify(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* obj = self->gameObject();
    if (!obj || !obj->activeInHierarchy()) return;
    // Snapshot: a callback may add components.
    std::vector<Ref<Component>> comps;
    for (auto& c : obj->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        // An earlier callback may have destroyed this component or deactivated the object, so both
        // are checked before each call.
        if (!c || !obj->activeInHierarchy()) continue;
        if (enter)
            c->OnTriggerEnter2D(other);
        else
            c->OnTriggerExit2D(other);
    }
}

// Returns true when at least one contact began or ended.
bool Physics2D::Step() {
    Collect(scratch_);
    // Sweep along x: sort by left edge, test only boxes whose x ranges meet.
    items_.clear();
    for (auto* c : scratch_) items_.push_back({c, c->Bounds(), c->IsCircle()});
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.b.x < b.b.x; });
    touching_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        float right = items_[i].b.x + items_[i].b.width;
        // Items are sorted by left edge, so the first one starting beyond `right` ends the search:
        // for a box from 0 to 2, items starting at 1 and 2 are tested, and one at 3 stops the
        // loop.
        for (size_t k = i + 1; k < items_.size() && items_[k].b.x <= right; ++k) {
            Collider2D* a = items_[i].c;
            Collider2D* b = items_[k].c;
            if (a->gameObject() == b->gameObject()) continue;
            // Only pairs with at least one trigger produce contacts; two solid colliders are left
            // to the solid queries below.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (items_[i].circle || items_[k].circle) {
                if (!a->Overlaps(*b)) continue;
            } else {
                // Two boxes: their bounds, as Overlaps would compute them again.
                const Rect& ra = items_[i].b;
                const Rect& rb = items_[k].b;
                if (!(ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height &&
                      rb.y < ra.y + ra.height))
                    continue;
            }
            // Puts the lower serial first, so a pair has the same key whichever collider lies
            // further left this step.
            if (a->serial() > b->serial()) std::swap(a, b);
            touching_.push_back({{a->serial(), b->serial()}, {a, b}});
        }
    }
    // Key order is what contactKeys_ is kept in, and it lets the map below be filled by appending
    // at its end.
    std::sort(touching_.begin(), touching_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    // The same contacts as the step before: nothing starts or ends.
    if (touching_.size() == contactKeys_.size() &&
        std::equal(touching_.begin(), touching_.end(), contactKeys_.begin(),
                   [](const auto& t, const PairKey& k) { return t.first == k; }))
        return false;
    std::map<PairKey, Contact> now;
    for (auto& [key, ab] : touching_)
        now.emplace_hint(now.end(), key, Contact{Ref<Collider2D>(ab.first), Ref<Collider2D>(ab.second)});
    std::vector<Contact> ended, started;
    for (auto& [key, c] : contacts_)
        if (!now.count(key)) ended.push_back(c);
    for (auto& [key, c] : now)
        if (!contacts_.count(key)) started.push_back(c);
    // Stored before any callback runs, so a callback that leads to EndContactsOf works on the
    // current contacts. The lists of ended and started contacts are separate copies and stay
    // valid.
    contacts_ = std::move(now);
    contactKeys_.clear();
    for (auto& [key, c] : contacts_) contactKeys_.push_back(key);
    // Exits are reported before enters. A contact with a collider that no longer exists is dropped
    // silently, and the second side is checked again because the first callback may have destroyed
    // either one.
    for (auto& c : ended) {
        if (c.a && c.b) {
            Notify(c.a.Get(), c.b.Get(), false);
            if (c.a && c.b) Notify(c.b.Get(), c.a.Get(), false);
        }
    }
    for (auto& c : started) {
        if (c.a && c.b) {
            Notify(c.a.Get(), c.b.Get(), true);
            if (c.a && c.b) Notify(c.b.Get(), c.a.Get(), true);
        }
    }
    return !ended.empty() || !started.empty();
}

// Covers the object and everything below it: `within` climbs from the collider's object through
// its parents.
void Physics2D::EndContactsOf(GameObject* dying) {
    auto within = [dying](Collider2D* c) {
        for (GameObject* o = c ? c->gameObject() : nullptr; o; o = o->parent())
            if (o == dying) return true;
        return false;
    };
    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        bool ia = within(it->second.a.Get()), ib = within(it->second.b.Get());
        if (ia || ib) {
            // Taken out before anyone is notified, so the next Step does not report the same exit
            // again.
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    // Without this, Step could match the old keys, take its early return and miss that a pair
    // still touching has to begin again.
    if (!ended.empty()) {
        contactKeys_.clear();
        for (auto& [key, c] : contacts_) contactKeys_.push_back(key);
    }
    for (auto& c : ended) {
        if (!c.a || !c.b) continue;
        Notify(c.a.Get(), c.b.Get(), false);
        if (c.a && c.b) Notify(c.b.Get(), c.a.Get(), false);
    }
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    std::vector<RaycastHit2D> hits;
    // A zero direction stays zero; then only colliders containing the origin are hit, at distance
    // 0.
    Vector2 d = direction.Normalized();
    Collect(scratch_);
    for (auto* c : scratch_) {
        // The layer picks one bit of the mask: layer 3 tests the bit worth 8. Layers must lie in
        // 0..31 for the shift to be valid.
        if (!((1u << static_cast<unsigned>(c->gameObject()->layer)) & static_cast<unsigned>(layerMask)))
            continue;
        float t = c->RayDistance(origin, d, distance);
        if (t < 0 || t > distance) continue;
        hits.push_back({c, origin + d * t, t});
    }
    // Stable, so hits at equal distance keep the order in which Collect found them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Returns the first match in Collect's order, which says nothing about which collider is nearest
// or drawn on top.
Collider2D* Physics2D::OverlapPoint(Vector2 p, int layerMask) const {
    Collect(scratch_);
    for (auto* c : scratch_)
        if (((1u << static_cast<unsigned>(c->gameObject()->layer)) & static_cast<unsigned>(layerMask)) &&
            c->OverlapPoint(p))
            return c;
    return nullptr;
}

namespace {
// Entry time in [0, 1] of box `a` moving by `d` into box `b`; > 1 when it never meets it.
float SweepBox(Rect a, Vector2 d, Rect b) {
    const float alo[2] = {a.x, a.y}, ahi[2] = {a.x + a.width, a.y + a.height};
    const float blo[2] = {b.x, b.y}, bhi[2] = {b.x + b.width, b.y + b.height};
    const float ds[2] = {d.x, d.y};
    float entry = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2; ++i) {
        // With no movement on this axis the boxes must already overlap on it. Sharing only an edge
        // is not enough, so a box can slide along a wall.
        if (ds[i] == 0) {
            if (ahi[i] <= blo[i] || alo[i] >= bhi[i]) return 2;
            continue;
        }
        // t1 and t2 are when the boxes start and stop overlapping on this axis. A box spanning
        // 0..1 moving by 4 towards one spanning 3..5 gives (3 - 1) / 4 = 0.5 and (5 - 0) / 4 =
        // 1.25. They meet once both axes overlap, hence the latest start and the earliest stop.
        float t1 = (blo[i] - ahi[i]) / ds[i], t2 = (bhi[i] - alo[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        entry = std::max(entry, t1);
        exit = std::min(exit, t2);
    }
    // Already inside (entry < 0 while still overlapping) does not block; moving away never does.
    if (entry < 0 || entry >= exit || entry > 1) return 2;
    return entry;
}

bool IsWithin(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

// Returns the share of delta the box can travel before a solid stops it: 0.25 of a move by 8 is 2
// units, and 1 is the whole move. Colliders on `self` or its descendants are skipped, so an object
// does not block itself. Circles block with their bounding square.
float Physics2D::SolidCast(Rect box, Vector2 delta, const GameObject* self) const {
    if (delta.x == 0 && delta.y == 0) return 1;
    float t = 1;
    Collect(scratch_);
    for (auto* c : scratch_) {
        if (c->isTrigger || (self && IsWithin(c->gameObject(), self))) continue;
        // SweepBox's 2 for a miss cannot win against the starting value of 1.
        t = std::min(t, SweepBox(box, delta, c->Bounds()));
    }
    return t;
}

// Copies the bounds of solids that overlap or touch the area, for repeated use with SweepAgainst
// and OverlapsAny. The copies do not follow colliders that move afterwards.
std::vector<Rect> Physics2D::SolidsIn(Rect area, const GameObject* self) const {
    std::vector<Rect> out;
    Collect(scratch_);
    for (auto* c : scratch_) {
        if (c->isTrigger || (self && IsWithin(c->gameObject(), self))) continue;
        Rect b = c->Bounds();
        if (b.x > area.x + area.width || b.x + b.width < area.x || b.y > area.y + area.height ||
            b.y + b.height < area.y)
            continue;
        out.push_back(b);
    }
    return out;
}

// SolidCast against a prepared list. The list has to cover the whole path of the box, not just its
// start, or a solid further along is missed.
float Physics2D::SweepAgainst(Rect box, Vector2 delta, const std::vector<Rect>& solids) {
    if (delta.x == 0 && delta.y == 0) return 1;
    float t = 1;
    for (const Rect& b : solids) t = std::min(t, SweepBox(box, delta, b));
    return t;
}

// Strict on the edges: a box resting exactly on a solid does not overlap it.
bool Physics2D::OverlapsAny(Rect box, const std::vector<Rect>& solids) {
    for (const Rect& b : solids)
        if (box.x < b.x + b.width && b.x < box.x + box.width && box.y < b.y + b.height &&
            b.y < box.y + box.height)
            return true;
    return false;
}

// 3D ---------------------------------------------------------------------------

bool BoxCollider::OverlapsSphere(Vector3 c, float r) const {
    Vector3 s = transform().lossyScale();
    Vector3 p = transform().position() + Vector3::Scale(center, s);
    Vector3 half{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2, std::fabs(size.z * s.z) / 2};
    // Nearest point of the box to the sphere's centre, found axis by axis. The test below includes
    // equality, so touching counts here, unlike in the 2D Overlaps.
    Vector3 n{Mathf::Clamp(c.x, p.x - half.x, p.x + half.x), Mathf::Clamp(c.y, p.y - half.y, p.y + half.y),
              Mathf::Clamp(c.z, p.z - half.z, p.z + half.z)};
    return (n - c).SqrMagnitude() <= r * r;
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    Vector3 s = transform().lossyScale();
    Vector3 p = transform().position() + Vector3::Scale(center, s);
    // Both radii are added so the centres' distance decides. Radius 0.5 at scale (1, 2, 1) becomes
    // 1, and with r = 2 the centres may be up to 3 apart.
    float rr = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) + r;
    return (p - c).SqrMagnitude() <= rr * rr;
}

// Results come in the order of ComponentsOf, not by distance.
std::vector<Collider3D*> Physics3D::OverlapSphere(Vector3 center, float radius, int layerMask) const {
    std::vector<Collider3D*> out;
    for (Component* c : engine_.ComponentsOf<Collider3D>()) {
        GameObject* o = c->gameObject();
        if (!o->activeInHierarchy() ||
            !((1u << static_cast<unsigned>(o->layer)) & static_cast<unsigned>(layerMask)))
            continue;
        if (auto* col = static_cast<Collider3D*>(c); col->enabled() && col->OverlapsSphere(center, radius))
            out.push_back(col);
    }
    return out;
}

}  // namespace engine
