#pragma once

#include <memory>
#include <vector>

#include "engine/Math.hpp"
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

// A bonus level's item on its own (outside the selector's list): its preview and stars once unlocked, else
// the lock or, from the level that may unlock it, the watch button, the unlock text and the star count that
// unlocks it; from that level on it blinks, locked or not. A click starts it as a bonus level when it is
// unlocked, or asks for the unlocking video ("unlock_bonus") when it may be unlocked, and starts it then.
//
// The parts are found by name when it wakes (the "LevelBonusItem" template of LevelSelectorPrefabs).
class LevelBonusItemView : public engine::Cloneable<LevelBonusItemView, AbstractLevelItemView>,
                           public engine::IPointerClickHandler {
public:
    static constexpr float BlinkHigh = 1.05f;
    static constexpr float BlinkHalf = 0.4f;

    LevelBonusItemView() = default;
    LevelBonusItemView(const LevelBonusItemView& other)
        : Cloneable(other), _inactiveStar(other._inactiveStar), _activeStar(other._activeStar) {}

    std::shared_ptr<engine::Sprite> _inactiveStar;
    std::shared_ptr<engine::Sprite> _activeStar;

    void Setup(int level);
    void SetActive();
    void UpdateStars();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    int level() const { return _level; }
    bool isActive() const { return _isActive; }
    bool isBlinking() const { return _blinkAnimation.IsActive(); }
    bool isVideoPending() const { return _videoPending; }
    engine::GameObject* ActiveParent() const { return _activeParent; }
    engine::GameObject* InactiveParent() const { return _inactiveParent; }
    engine::GameObject* LockIcon() const { return _lockIcon; }
    engine::GameObject* WatchButton() const { return _watchButton; }
    corvane::UiLabel* StarLabel() const { return _starLabel; }
    engine::Image* Preview() const { return _preview; }
    const std::vector<engine::Image*>& Stars() const { return _stars; }
    engine::Color color() const { return _color; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartBlink();
    void StartLevel();

    corvane::UiLabel* _activeLevelText = nullptr;
    engine::Image* _preview = nullptr;
    engine::GameObject* _activeParent = nullptr;
    engine::GameObject* _inactiveParent = nullptr;
    engine::GameObject* _watchButton = nullptr;
    engine::GameObject* _unlockText = nullptr;
    engine::GameObject* _lockIcon = nullptr;
    corvane::UiLabel* _starLabel = nullptr;
    std::vector<engine::Image*> _stars;
    engine::Transform* _animParent = nullptr;

    int _level = 0;
    bool _isActive = false;
    bool _videoPending = false;
    engine::Color _color;
    tween::Tween _blinkAnimation;
};

}  // namespace Qor
