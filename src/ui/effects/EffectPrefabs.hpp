#pragma once

namespace engine {
class GameObject;
}

namespace corvane {

// The program's own effect assets, registered with the addressable system under their asset names unless
// builders of those names are there already: "LevelCompleteParticles" (the win confetti, a burst in front of
// the camera it is put under) and "RingEffect".
class EffectPrefabs {
public:
    static constexpr const char* LevelCompleteParticles = "LevelCompleteParticles";

    static void RegisterPrefabs();
    // The confetti: an effect with a particle burst each time it is used.
    static void BuildLevelCompleteParticles(engine::GameObject& root);
};

}  // namespace corvane
