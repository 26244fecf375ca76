#pragma once
// A small particle emitter for sparkles: particles appear at random points of
// a box around the object (`shapeScale`, in the object's space), fly off in a
// random direction and fade from startColor to endColor over their lifetime.
// Simulated in world space, one step per frame, from its own random sequence
// so that it never disturbs the game's.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

namespace engine {

class ParticleEmitter : public Renderer2D {
public:
    float emissionRate = 10;  // particles per second
    float lifetime = 1;       // seconds
    float startSpeed = 0.5f;  // world units per second
    float startSize = 0.125f; // world units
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

    void Awake() override;
    void Update() override;
    void OnDisable() override { particles_.clear(); }
    void Collect(DrawList& out, const WorldView& view) const override;

private:
    std::vector<Particle> particles_;
    float emitDebt_ = 0;
    std::minstd_rand rng_;
};

}  // namespace engine
