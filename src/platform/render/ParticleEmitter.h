#pragma once
// A small particle emitter for sparkles: particles appear at random points of
// a box around the object (`shapeScale`, in the object's space), fly off in a
// random direction and fade from startColor to endColor over their lifetime.
// Simulated in world space, one step per frame, from its own random sequence
// so that it never disturbs the game's.
//
// Under a UI canvas (whose transforms are in screen pixels) the emitter works
// in screen space instead: sizes and speeds are in the object's local units
// (scaled like the UI around it) and it draws over the UI, not in the world.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

namespace engine {

class Painter;

class ParticleEmitter : public Renderer2D {
public:
    float emissionRate = 10;   // particles per second
    float lifetime = 1;        // seconds
    float startSpeed = 0.5f;   // world units per second
    float startSize = 0.125f;  // world units
    float endSize = 0.0625f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    Vector3 shapeScale{1, 1, 0};  // the emission box
    int maxParticles = 64;
    bool playing = true;
    Sprite sprite;  // drawn per particle; none: filled squares

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
    };

    void SetShapeScale(Vector3 s) { shapeScale = s; }
    void Play() { playing = true; }
    void Stop() { playing = false; }
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the simulation; Update calls it with the frame's time step.
    void Simulate(float dt);

    // True while the emitter sits under a UI canvas.
    bool screenSpace() const { return screenSpace_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Collect(DrawList& out, const WorldView& view) const override;

private:
    bool UnderCanvas() const;
    // Particle size and speed per unit of the emitter's settings.
    float UnitScale() const;
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;
    void DrawOverlay(Painter& painter) const;

    std::vector<Particle> particles_;
    bool screenSpace_ = false;
    std::uint64_t overlay_ = 0;
    float emitDebt_ = 0;
    std::minstd_rand rng_;
};

}  // namespace engine
