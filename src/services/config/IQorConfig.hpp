#pragma once

#include "engine/Math.hpp"

#include <vector>

namespace engine {
class AnimationCurve;
class AudioClip;
class Mesh;
class Sprite;
}  // namespace engine

namespace corvane {

// The puzzle's data: occupant and level-image colours, flip timing, level images, sounds, star
// thresholds and the default block mesh. Loaded with the game module; nothing writes it at run time.
class IQorConfig {
public:
    virtual ~IQorConfig() = default;

    // One colour per occupant: 0 the player, 1 and up the enemies.
    virtual const std::vector<engine::Color>& OccupationColors() const = 0;
    // Base time of one spreading step, in seconds.
    virtual float FlipTime() const = 0;
    // How much of `FlipTime` is taken off as steps accumulate, over 0 to 1.
    virtual const engine::AnimationCurve& FlipCurve() const = 0;
    // The normal level images in level order; their number is the number of authored levels.
    virtual const std::vector<engine::Sprite*>& LevelTextures() const = 0;
    // The bonus level images; their number is the number of bonus levels.
    virtual const std::vector<engine::Sprite*>& BonusTextures() const = 0;
    // The challenge level images; their number is the number of challenges.
    virtual const std::vector<engine::Sprite*>& ChallengeTextures() const = 0;
    // Colours that mark enemy cells in a level image; entry e marks occupant e + 1.
    virtual const std::vector<engine::Color>& EnemyColors() const = 0;
    // Marks a solution cell, and in the top row one move, in a level image.
    virtual engine::Color PlayerColor() const = 0;
    // Marks an empty board cell in a level image.
    virtual engine::Color EmptyColor() const = 0;
    // The looping sound of the spreading phase.
    virtual engine::AudioClip* FlipSound() const = 0;
    // The sound of a tap that places a block.
    virtual engine::AudioClip* SelectSound() const = 0;
    // The sound of the result signs.
    virtual engine::AudioClip* FinishSound() const = 0;
    // Previews of the normal and of the bonus levels in the level selector.
    virtual const std::vector<engine::Sprite*>& LevelPreviewTextures() const = 0;
    virtual const std::vector<engine::Sprite*>& BonusLevelPreviewTextures() const = 0;
    // The board shares that earn stars, one per star.
    virtual const std::vector<float>& StarRequiredCoverage() const = 0;
    // The block mesh used when a skin has none for an occupant.
    virtual engine::Mesh* DefaultMesh() const = 0;

protected:
    IQorConfig() = default;
    IQorConfig(const IQorConfig&) = default;
    IQorConfig& operator=(const IQorConfig&) = default;
};

}  // namespace corvane
