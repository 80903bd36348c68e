#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "puzzle/selector/AbstractLevelItemView.hpp"
#include "tween/Tween.hpp"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace corvane {
class UiLabel;
}

namespace Qor {

class BadgeView;

// One item of the level selector: a normal level (its number, colour, preview or retry marker, badge and
// stars; active up to the highest level) or a bonus level (its preview and stars once unlocked; else the
// lock, or from the level that may unlock it the watch button, the unlock text and the star count that
// unlocks it). A click starts the level, after a rewarded video when a normal level has fewer than three
// stars and ads are on; a locked bonus level that may be unlocked asks for the unlocking video.
//
// The parts are found by name under the item when it wakes (the template of LevelSelectorPrefabs).
class LevelItemView : public engine::Cloneable<LevelItemView, AbstractLevelItemView>,
                      public engine::IPointerClickHandler {
public:
    static constexpr int StarCount = 3;

    LevelItemView() = default;
    LevelItemView(const LevelItemView& other)
        : Cloneable(other), _inactiveStar(other._inactiveStar), _activeStar(other._activeStar) {}

    std::shared_ptr<engine::Sprite> _inactiveStar;
    std::shared_ptr<engine::Sprite> _activeStar;

    void Setup(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void UpdateStars(bool isBonus);
    void SetActive(bool isActive, bool isBonus);
    void SetStar(bool isActive);
    void SetBlink(bool isActive);
    void StartLevel();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    int level() const { return _level; }
    bool isActive() const { return _isActive; }
    bool isBonus() const { return _isBonus; }
    bool isBlinking() const { return _blinkAnimation.IsActive(); }
    // A rewarded video asked for by a click has not answered yet.
    bool isVideoPending() const { return _videoPending; }

    // Part lookups for tests and the selector.
    engine::GameObject* NormalParent() const { return _normalParent; }
    engine::GameObject* BonusParent() const { return _bonusParent; }
    engine::GameObject* ActiveParent() const { return _activeParent; }
    engine::GameObject* InactiveParent() const { return _inactiveParent; }
    engine::GameObject* BonusActiveParent() const { return _bonusActiveParent; }
    engine::GameObject* BonusInactiveParent() const { return _bonusInactiveParent; }
    engine::GameObject* PreviewObject() const;
    engine::Image* Preview() const { return _preview; }
    engine::Image* BonusPreview() const { return _bonusPreview; }
    engine::GameObject* Retry() const { return _retry; }
    engine::GameObject* Badge() const;
    engine::GameObject* BonusWatchButton() const { return _bonusWatchButton; }
    engine::GameObject* BonusUnlockText() const { return _bonusUnlockText; }
    engine::GameObject* BonusLockIcon() const { return _bonusLockIcon; }
    corvane::UiLabel* BonusStarLabel() const { return _bonusStarLabel; }
    corvane::UiLabel* ActiveLevelText() const { return _activeLevelText; }
    engine::Image* BackgroundImage() const { return _backgroundImage; }
    const std::vector<engine::Image*>& Stars() const { return _stars; }
    engine::Color color() const { return _color; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindParts();
    bool HasThreeStarsOrNoAds() const;
    void ShowNormalPreview(bool show);
    void ShowVideo(const char* placement, bool unlock);

    corvane::Contexts* _contexts = nullptr;
    engine::GameObject* _normalParent = nullptr;
    std::vector<corvane::UiLabel*> _levelText;
    corvane::UiLabel* _activeLevelText = nullptr;
    engine::Image* _backgroundImage = nullptr;
    BadgeView* _badge = nullptr;
    engine::Image* _preview = nullptr;
    engine::GameObject* _retry = nullptr;
    engine::GameObject* _activeParent = nullptr;
    engine::GameObject* _inactiveParent = nullptr;
    engine::GameObject* _bonusParent = nullptr;
    corvane::UiLabel* _bonusActiveLevelText = nullptr;
    engine::Image* _bonusPreview = nullptr;
    engine::GameObject* _bonusActiveParent = nullptr;
    engine::GameObject* _bonusInactiveParent = nullptr;
    engine::GameObject* _bonusWatchButton = nullptr;
    engine::GameObject* _bonusUnlockText = nullptr;
    engine::GameObject* _bonusLockIcon = nullptr;
    corvane::UiLabel* _bonusStarLabel = nullptr;
    std::vector<engine::Image*> _stars;
    engine::Transform* _animParent = nullptr;

    int _level = 0;
    bool _isBonus = false;
    bool _isActive = false;
    bool _videoPending = false;
    engine::Color _color;
    tween::Tween _blinkAnimation;
    // Answers of videos asked for before the item was bound again (a reused cell) are dropped.
    int _binding = 0;
};

}  // namespace Qor
