#pragma once

#include "engine/Math.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace corvane {

// The program's own effect assets, registered with the addressable system under their asset names unless
// builders of those names are there already: "LevelCompleteParticles" (the win confetti, a burst in front of
// the camera it is put under) and "RingEffect".
class EffectPrefabs {
public:
    static constexpr const char* LevelCompleteParticles = "LevelCompleteParticles";

    // Where one confetti emitter differs from the others: how many pieces, from how wide a box, thrown which
    // way and how widely, and how large. Speeds, lifetimes, spin, gravity, drag, fade and colours are the
    // game's one confetti look.
    struct ConfettiShape {
        int BurstCount;
        int MaxParticles;
        engine::Vector3 SpawnExtents;
        engine::Vector3 Direction;
        float SpreadAngle;
        float StartSizeMin;
        float StartSizeMax;
    };

    static void RegisterPrefabs();
    // Adds a confetti emitter of the given shape to `object`.
    static engine::ParticleSystem& AddConfetti(engine::GameObject& object, const ConfettiShape& shape);
    // The confetti: an effect with a particle burst each time it is used.
    static void BuildLevelCompleteParticles(engine::GameObject& root);
};

}  // namespace corvane
