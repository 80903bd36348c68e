#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

// One live particle, in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::white();
    float size = 0.1f;
    float rotation = 0;         // degrees, about the view axis
    float angularVelocity = 0;  // degrees per second
    float lifetime = 1;         // seconds it lives
    float age = 0;              // seconds it has lived
};

// A particle emitter: particles are emitted n at once (Emit) or as a burst each time the object becomes active
// (BurstCount), move with their velocity under gravity, turn, fade out over their lifetime and die. Each is
// drawn as a small camera-facing quad of its colour through every camera that sees the object's layer.
//
// Particles live in a buffer sized once for MaxParticles, so emitting and stepping never allocate; emitting
// beyond the limit drops the extra particles. Live systems are stepped once a frame after the systems and
// the tweens (on scaled time) and cleared when their object goes inactive, so a pooled effect starts afresh.
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    // Where particles start: a random point of the box of these half extents around the local origin.
    Vector3 SpawnExtents{0, 0, 0};
    // Start velocity: Direction (local) turned by up to SpreadAngle degrees in any direction, times a speed.
    Vector3 Direction{0, 1, 0};
    float SpreadAngle = 30;
    float StartSpeedMin = 1, StartSpeedMax = 2;
    float StartLifetimeMin = 1, StartLifetimeMax = 1;
    float StartSizeMin = 0.1f, StartSizeMax = 0.1f;
    float AngularSpeedMax = 0;  // degrees per second, either way
    // Acceleration in the simulation space (units per second squared).
    Vector3 Gravity{0, -9.81f, 0};
    // Velocity lost per second, as a fraction (0: none).
    float Drag = 0;
    // Start colours, one picked at random per particle; empty: white.
    std::vector<Color> Colors;
    // Alpha falls to 0 over the last FadeOutFraction of a particle's life (0: no fade).
    float FadeOutFraction = 0.3f;
    // True: particles move with the object (they are kept in its local space); false: in world space.
    bool LocalSpace = true;
    int MaxParticles = 256;
    // Particles emitted each time the object becomes active (0: none).
    int BurstCount = 0;
    int SortingOrder = 0;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    // Emits up to `count` particles now.
    void Emit(int count);
    void Clear() { count_ = 0; }
    // Advances every particle by `deltaTime` seconds and drops the dead ones.
    void Simulate(float deltaTime);

    int particleCount() const { return count_; }
    // The live particles, [0, particleCount()).
    const Particle* particles() const { return buffer_.data(); }
    // A live particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;
    // The seed of the next particle's random values (tests fix it).
    void Seed(std::uint32_t seed) { random_ = seed != 0 ? seed : 1u; }

    // The systems whose objects are active, in the order they became so.
    static const std::vector<ParticleSystem*>& activeSystems();
    // Steps every active system (the frame host does this every frame).
    static void StepAll(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Random01();
    float Range(float min, float max) { return min + (max - min) * Random01(); }
    void Reserve();
    void Unregister();

    std::vector<Particle> buffer_;
    int count_ = 0;
    std::uint32_t random_ = 0x9e3779b9u;
    bool registered_ = false;
};

}  // namespace engine
