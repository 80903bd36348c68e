#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.hpp"
#include "puzzle/config/ConfigSpriteReader.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/AnimationCurve.hpp"

namespace engine {
class AudioClip;
class Mesh;
class Sprite;
}  // namespace engine

namespace corvane {

// The puzzle's data asset, loaded by name ("Qor Config") when the game initialises. Every property returns
// its stored value. Besides the stored data it owns the sprites, clips and mesh its lists point at.
//
// Loading checks that the data can make a playable game and fails with an error that names the list or
// image at fault: empty level or bonus lists, fewer occupant colours than occupants, and images without a
// board cell, without one in their first column or first row, or with a move budget of 0. No entry is
// ever skipped.
class ScriptableQorConfig : public IQorConfig {
public:
    ScriptableQorConfig() = default;

    // Reads the data file: colours as [r, g, b, a] (0 to 1), images as paths relative to the file's folder or
    // rectangles of such an image (see ConfigSpriteReader), sounds and the mesh by name. Throws std::runtime_error naming the member, list or image at fault.
    static std::shared_ptr<ScriptableQorConfig> LoadFile(const std::string& path);
    static std::shared_ptr<ScriptableQorConfig> FromJson(const nlohmann::json& data, const std::string& imageFolder);

    // Throws std::runtime_error when the data cannot make a playable game (see above).
    void Validate() const;

    const std::vector<engine::Color>& OccupationColors() const override { return _occupationColors; }
    float FlipTime() const override { return _flipTime; }
    const engine::AnimationCurve& FlipCurve() const override { return _flipCurve; }
    const std::vector<engine::Sprite*>& LevelTextures() const override { return _levelTextures; }
    const std::vector<engine::Sprite*>& BonusTextures() const override { return _bonusTextures; }
    const std::vector<engine::Sprite*>& ChallengeTextures() const override { return _challengeTextures; }
    const std::vector<engine::Color>& EnemyColors() const override { return _enemyColors; }
    engine::Color PlayerColor() const override { return _playerColor; }
    engine::Color EmptyColor() const override { return _emptyColor; }
    engine::AudioClip* FlipSound() const override { return _flipSound.get(); }
    engine::AudioClip* SelectSound() const override { return _selectSound.get(); }
    engine::AudioClip* FinishSound() const override { return _finishSound.get(); }
    // The previews, read at the first call. An atlas that is missing, unreadable or of another size than the
    // capture's grid for the thumbnails cut from it is logged as a warning naming the file, and the level
    // (bonus level) images serve as previews.
    const std::vector<engine::Sprite*>& LevelPreviewTextures() const override {
        return Resolved(_levelPreview, _ownedLevel);
    }
    const std::vector<engine::Sprite*>& BonusLevelPreviewTextures() const override {
        return Resolved(_bonusPreview, _ownedBonus);
    }
    const std::vector<float>& StarRequiredCoverage() const override { return _starRequiredCoverage; }
    engine::Mesh* DefaultMesh() const override { return _defaultMesh.get(); }
    float ContinueButtonDelay() const { return _continueButtonDelay; }

    // Direct setters for tests and tools that build a configuration in code. Sprites are kept alive here.
    void SetOccupationColors(std::vector<engine::Color> colors) { _occupationColors = std::move(colors); }
    void SetEnemyColors(std::vector<engine::Color> colors) { _enemyColors = std::move(colors); }
    void SetPlayerColor(engine::Color color) { _playerColor = color; }
    void SetEmptyColor(engine::Color color) { _emptyColor = color; }
    void SetFlipTime(float seconds) { _flipTime = seconds; }
    void SetFlipCurve(engine::AnimationCurve curve) { _flipCurve = std::move(curve); }
    void SetStarRequiredCoverage(std::vector<float> coverage) { _starRequiredCoverage = std::move(coverage); }
    void SetLevelTextures(std::vector<std::shared_ptr<engine::Sprite>> sprites);
    void SetBonusTextures(std::vector<std::shared_ptr<engine::Sprite>> sprites);
    void SetChallengeTextures(std::vector<std::shared_ptr<engine::Sprite>> sprites);

    // The block mesh made when the data names one: a unit cube centred on the origin.
    static std::shared_ptr<engine::Mesh> MakeCube(const std::string& name);

private:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
    static void Keep(SpriteList& owned, std::vector<engine::Sprite*>& view, SpriteList sprites);

    // A preview list as the data file gives it, and its sprites once read.
    struct PreviewList {
        std::string name;
        std::string folder;
        std::vector<ConfigSpriteReader::Entry> entries;
        bool resolved = false;
        SpriteList owned;
        std::vector<engine::Sprite*> view;
    };
    const std::vector<engine::Sprite*>& Resolved(PreviewList& list, const SpriteList& fallback) const;

    std::vector<engine::Color> _occupationColors;
    float _flipTime = 0.3f;
    engine::AnimationCurve _flipCurve;
    std::vector<engine::Sprite*> _levelTextures;
    std::vector<engine::Sprite*> _bonusTextures;
    std::vector<engine::Sprite*> _challengeTextures;
    std::vector<engine::Color> _enemyColors;
    engine::Color _playerColor;
    engine::Color _emptyColor;
    std::shared_ptr<engine::AudioClip> _winSound;
    std::shared_ptr<engine::AudioClip> _lossSounds;
    std::shared_ptr<engine::AudioClip> _confettiSound;
    std::shared_ptr<engine::AudioClip> _flipSound;
    std::shared_ptr<engine::AudioClip> _selectSound;
    std::shared_ptr<engine::AudioClip> _finishSound;
    std::shared_ptr<engine::AudioClip> _risingSound;
    mutable PreviewList _levelPreview;
    mutable PreviewList _bonusPreview;
    std::vector<float> _starRequiredCoverage;
    float _continueButtonDelay = 0.0f;
    std::shared_ptr<engine::Mesh> _defaultMesh;
    int _adReward = 0;
    int _baseThemeCost = 0;
    int _themeCostIncrease = 0;

    SpriteList _ownedLevel, _ownedBonus, _ownedChallenge;
};

}  // namespace corvane
