#pragma once

#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"
#include "events/game/IAnyIdleExperienceListener.hpp"
#include "events/game/IAnyIdleLevelListener.hpp"
#include "tween/Tween.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/ModalStavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// The idle level display: the level (counted from 1), the experience toward the next one as "12/20" and a
// bar, a burst when the level rises, a pulse of the target when experience arrives; experience particles fly
// to its target.
class IdleLevelUiView : public engine::Cloneable<IdleLevelUiView, ModalStavoView>,
                        public IAnyIdleLevelListener,
                        public IAnyIdleExperienceListener {
public:
    static constexpr float BarSeconds = 0.2f;

    IdleLevelUiView() = default;
    IdleLevelUiView(const IdleLevelUiView& other)
        : Cloneable(other),
          _level(other._level),
          _experience(other._experience),
          _experienceBar(other._experienceBar),
          _experienceTarget(other._experienceTarget),
          _levelUpEffect(other._levelUpEffect) {}
    ~IdleLevelUiView() override;

    WidgetRef<UiLabel> _level;
    WidgetRef<UiLabel> _experience;
    WidgetRef<engine::Image> _experienceBar;
    WidgetRef<engine::Image> _experienceTarget;
    WidgetRef<engine::Image> _levelUpEffect;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyIdleLevel(GameEntity& entity, int32_t value) override;
    void OnAnyIdleExperience(GameEntity& entity, int32_t value) override;

    engine::Vector2 GetPosition();
    bool levelUpPlaying() const { return _levelUpSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void UpdateExperience();
    void UpdateLevel();
    void PlayLevelUp();
    void PlayGainPulse();

    engine::Vector2 _position;
    tween::Sequence _scaleSequence;
    tween::Sequence _levelUpSequence;
    tween::Tween _barTween;
    int32_t _currentLevel = 0;
};

}  // namespace corvane
