/*
 * Emits short-lived particles and draws them either in the world or over the UI. Update checks
 * whether the object sits under a Canvas, then Simulate ages, moves, removes and emits particles.
 * Their positions are world points in one case and screen pixels in the other, and screenSpace_
 * records which. It also decides which of Collect and DrawOverlay draws them, so a particle is
 * never drawn by both.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderComponents.h"

namespace engine {

void ParticleEmitter::Awake() {
    // Seeded from the game's seed and the object's path: the same run draws the same sparkles.
    std::uint64_t seed = engine().config().seed;
    // Unsigned overflow wraps, so a path of any length is fine. From seed 7 the letter "A" (65)
    // gives 7 * 131 + 65 = 982.
    for (char c : gameObject()->Path()) seed = seed * 131 + static_cast<unsigned char>(c);
    // Brings the seed into 1..2147483646, the valid states of minstd_rand; zero is not one of
    // them.
    rng_.seed(static_cast<std::minstd_rand::result_type>(seed % 2147483646 + 1));
}

namespace {
// Over the UI, which draws at order 100.
constexpr int kScreenSparkleOrder = 150;
}  // namespace

bool ParticleEmitter::UnderCanvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (const TypeInfo* t = c->Type(); t && t->name == "Canvas") return true;
    return false;
}

// Converts the emitter's lengths to screen pixels under a canvas and leaves them alone in the
// world. The absolute value keeps sizes positive on a mirrored object.
float ParticleEmitter::UnitScale() const {
    return screenSpace_ ? std::fabs(transform().lossyScale().x) : 1.f;
}

void ParticleEmitter::OnEnable() {
    screenSpace_ = UnderCanvas();
    // The pass is added for world emitters too, since the object may move under a canvas later;
    // DrawOverlay returns early until then. Ids start at 1, so zero means no pass.
    if (!overlay_)
        overlay_ = AddOverlayPass(engine(), kScreenSparkleOrder, [this](Painter& p) { DrawOverlay(p); });
}

void ParticleEmitter::OnDisable() {
    particles_.clear();
    // The pass holds a plain `this`, so it must be gone before the component is.
    if (overlay_) RemoveOverlayPass(engine(), overlay_);
    overlay_ = 0;
}

void ParticleEmitter::Update() {
    bool under = UnderCanvas();
    // Old positions mean nothing in the other space, so the particles are dropped instead of
    // converted.
    if (under != screenSpace_) particles_.clear();  // moved between the UI and the world
    screenSpace_ = under;
    Simulate(engine().deltaTime());
}

Color ParticleEmitter::ColorAt(const Particle& p) const {
    // A lifetime of zero or less counts as the end of life, which also avoids dividing by zero.
    // With lifetime 2, age 0.5 gives t = 0.25.
    float t = lifetime > 0 ? Mathf::Clamp01(p.age / lifetime) : 1;
    return {Mathf::Lerp(startColor.r, endColor.r, t), Mathf::Lerp(startColor.g, endColor.g, t),
            Mathf::Lerp(startColor.b, endColor.b, t), Mathf::Lerp(startColor.a, endColor.a, t)};
}

float ParticleEmitter::SizeAt(const Particle& p) const {
    float t = lifetime > 0 ? Mathf::Clamp01(p.age / lifetime) : 1;
    return Mathf::Lerp(startSize, endSize, t);
}

void ParticleEmitter::DrawOverlay(Painter& painter) const {
    // DrawOverlayPasses runs a copy of the pass list, so an emitter disabled by an earlier pass in
    // the same frame still gets this call.
    if (!screenSpace_ || !isActiveAndEnabled()) return;
    float unit = UnitScale();
    for (auto& p : particles_) {
        Color c = ColorAt(p);
        if (c.a <= 0) continue;
        // Rounding the size before placing the corner keeps both edges on whole pixels: size 0.3
        // at unit 4 is 1.2, drawn as 1, and a centre at x = 10.2 puts the corner at 10. The lower
        // limit keeps shrinking particles visible.
        float size = std::max(std::round(SizeAt(p) * unit), 1.f);
        Rect r{std::round(p.position.x - size * 0.5f), std::round(p.position.y - size * 0.5f), size, size};
        if (sprite)
            painter.DrawSprite(sprite, r, c);
        else
            painter.FillRect(r, c);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    // Living particles are advanced before new ones are added, so a new one is first drawn at its
    // birth place with age 0. This part also runs while emission is stopped, letting the rest fade
    // out.
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](const Particle& p) { return p.age >= lifetime; }),
                     particles_.end());
    if (!playing || emissionRate <= 0 || lifetime <= 0) return;
    // Carries fractions of a particle between frames: at rate 10 and dt 0.016 each frame adds
    // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += emissionRate * dt;
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    std::uniform_real_distribution<float> turn(0, 2 * Mathf::PI);
    while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        // The debt is paid even when the emitter is full, so no burst follows once there is room
        // again.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        // Braces evaluate left to right, so x takes its random number before y and a run stays
        // repeatable.
        Vector3 local{unit(rng_) * shapeScale.x, unit(rng_) * shapeScale.y, 0};
        Vector3 w = transform().TransformPoint(local);
        float a = turn(rng_);
        // Position and velocity are fixed at birth, so particles do not follow an emitter that
        // moves on.
        particles_.push_back({{w.x, w.y}, Vector2{std::cos(a), std::sin(a)} * (startSpeed * UnitScale()), 0});
    }
}

void ParticleEmitter::Collect(DrawList& out, const WorldView& view) const {
    if (screenSpace_) return;  // drawn over the UI instead
    for (auto& p : particles_) {
        Color c = ColorAt(p);
        if (c.a <= 0) continue;
        float size = std::max(SizeAt(p) * view.pixelsPerUnit, 1.f);
        Vector2 at = view.ToTarget(p.position);
        DrawCommand cmd;
        cmd.box = {std::round(at.x - size * 0.5f), std::round(at.y - size * 0.5f), std::round(size),
                   std::round(size)};
        cmd.color = c;
        if (const SpriteData* d = sprite.data()) {
            cmd.kind = DrawCommand::Kind::Sprite;
            // The command holds a plain pointer, so the sprite data must outlive the draw list.
            cmd.sprite = d;
            cmd.source = d->rect;
        } else {
            cmd.kind = DrawCommand::Kind::Rect;
        }
        out.commands.push_back(cmd);
    }
}

// Live state such as the particles and the emission debt is not registered, only the settings and
// the two controls.
ENGINE_REGISTER(ParticleEmitter, Renderer2D,
                .Field("emissionRate", &ParticleEmitter::emissionRate)
                    .Field("lifetime", &ParticleEmitter::lifetime)
                    .Field("startSpeed", &ParticleEmitter::startSpeed)
                    .Field("startSize", &ParticleEmitter::startSize)
                    .Field("endSize", &ParticleEmitter::endSize)
                    .Field("startColor", &ParticleEmitter::startColor)
                    .Field("endColor", &ParticleEmitter::endColor)
                    .Field("shapeScale", &ParticleEmitter::shapeScale)
                    .Field("maxParticles", &ParticleEmitter::maxParticles)
                    .Field("playing", &ParticleEmitter::playing)
                    .Field("sprite", &ParticleEmitter::sprite)
                    .Method("Play", &ParticleEmitter::Play)
                    .Method("Stop", &ParticleEmitter::Stop))

void LinkParticleEmitter() {}

}  // namespace engine
