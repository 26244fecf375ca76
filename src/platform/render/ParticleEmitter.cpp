#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"

namespace engine {

void ParticleEmitter::Awake() {
    // Seeded from the game's seed and the object's path: the same run draws the same sparkles.
    std::uint64_t seed = engine().config().seed;
    for (char c : gameObject()->Path()) seed = seed * 131 + static_cast<unsigned char>(c);
    rng_.seed(static_cast<std::minstd_rand::result_type>(seed % 2147483646 + 1));
}

void ParticleEmitter::Update() { Simulate(engine().deltaTime()); }

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](const Particle& p) { return p.age >= lifetime; }),
                     particles_.end());
    if (!playing || emissionRate <= 0 || lifetime <= 0) return;
    emitDebt_ += emissionRate * dt;
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    std::uniform_real_distribution<float> turn(0, 2 * Mathf::PI);
    while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        Vector3 local{unit(rng_) * shapeScale.x, unit(rng_) * shapeScale.y, 0};
        Vector3 w = transform().TransformPoint(local);
        float a = turn(rng_);
        particles_.push_back({{w.x, w.y}, Vector2{std::cos(a), std::sin(a)} * startSpeed, 0});
    }
}

void ParticleEmitter::Collect(DrawList& out, const WorldView& view) const {
    for (auto& p : particles_) {
        float t = lifetime > 0 ? Mathf::Clamp01(p.age / lifetime) : 1;
        Color c{Mathf::Lerp(startColor.r, endColor.r, t), Mathf::Lerp(startColor.g, endColor.g, t),
                Mathf::Lerp(startColor.b, endColor.b, t), Mathf::Lerp(startColor.a, endColor.a, t)};
        if (c.a <= 0) continue;
        float size = std::max(Mathf::Lerp(startSize, endSize, t) * view.pixelsPerUnit, 1.f);
        Vector2 at = view.ToTarget(p.position);
        DrawCommand cmd;
        cmd.box = {std::round(at.x - size * 0.5f), std::round(at.y - size * 0.5f), std::round(size), std::round(size)};
        cmd.color = c;
        if (const SpriteData* d = sprite.data()) {
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.sprite = d;
            cmd.source = d->rect;
        } else {
            cmd.kind = DrawCommand::Kind::Rect;
        }
        out.commands.push_back(cmd);
    }
}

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

}  // namespace engine
