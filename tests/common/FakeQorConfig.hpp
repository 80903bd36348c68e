/*
 * Serves the game settings interface from four public vectors, which a test may fill directly; the
 * getters return references to them, so a later change shows at the next read. Several getters
 * share one vector: level, challenge and both preview textures all read sprites, and occupation
 * and enemy colours both read colors.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "services/config/IQorConfig.hpp"

namespace corvane::testsupport {

// Game settings with no assets: empty lists, a chosen number of bonus levels, no sounds or meshes.
class FakeQorConfig : public IQorConfig {
public:
    // FakeQorConfig(4) makes BonusTextures() a list of four null pointers: its size is usable, its
    // elements must not be dereferenced.
    explicit FakeQorConfig(std::size_t bonusLevels = 3) : bonus(bonusLevels, nullptr) {}
    const std::vector<engine::Color>& OccupationColors() const override { return colors; }
    float FlipTime() const override { return 0.1f; }
    // The getter must return a reference and no curve is held here, so a call throws.
    const engine::AnimationCurve& FlipCurve() const override { throw std::logic_error("not used"); }
    const std::vector<engine::Sprite*>& LevelTextures() const override { return sprites; }
    const std::vector<engine::Sprite*>& BonusTextures() const override { return bonus; }
    const std::vector<engine::Sprite*>& ChallengeTextures() const override { return sprites; }
    const std::vector<engine::Color>& EnemyColors() const override { return colors; }
    engine::Color PlayerColor() const override { return {}; }
    engine::Color EmptyColor() const override { return {}; }
    engine::AudioClip* FlipSound() const override { return nullptr; }
    engine::AudioClip* SelectSound() const override { return nullptr; }
    engine::AudioClip* FinishSound() const override { return nullptr; }
    const std::vector<engine::Sprite*>& LevelPreviewTextures() const override { return sprites; }
    const std::vector<engine::Sprite*>& BonusLevelPreviewTextures() const override { return sprites; }
    const std::vector<float>& StarRequiredCoverage() const override { return coverage; }
    engine::Mesh* DefaultMesh() const override { return nullptr; }

    std::vector<engine::Color> colors;
    std::vector<engine::Sprite*> sprites;
    std::vector<engine::Sprite*> bonus;
    std::vector<float> coverage;
};

}  // namespace corvane::testsupport
