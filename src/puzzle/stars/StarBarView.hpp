#pragma once

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IQorAnyRequiredCoverageForStarsListener.hpp"
#include "events/game/IQorAnyRoundFinishedListener.hpp"
#include "events/game/IQorAnyStarProgressListener.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class Image;
}

namespace Qor {

class StarView;

// The star bar: hidden while a round is played, it grows in after the round ends and fills with the player's
// share as the player's result sign counts, lighting each star as the share passes its threshold. Lit stars
// stay lit until the next level starts, which resets the bar.
class StarBarView : public engine::Cloneable<StarBarView, corvane::StavoView>,
                    public corvane::IQorAnyRequiredCoverageForStarsListener,
                    public corvane::IQorAnyStarProgressListener,
                    public corvane::IQorAnyRoundFinishedListener,
                    public corvane::IAnyCurrentLevelListener {
public:
    StarBarView() = default;
    StarBarView(const StarBarView& other);
    ~StarBarView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(corvane::GameEntity& entity) override;

    void OnQorAnyRequiredCoverageForStars(corvane::GameEntity& entity, const std::vector<int>& value) override;
    void OnQorAnyStarProgress(corvane::GameEntity& entity, float value) override;
    void OnQorAnyRoundFinished(corvane::GameEntity& entity) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;

    // One per threshold, in order.
    std::vector<StarView*> StarViews;
    // A filled image.
    engine::Image* BarImage = nullptr;

    float targetValue() const { return _targetValue; }
    float currentValue() const { return _currentValue; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void RemoveListeners();
    void Reset();

    float _targetValue = 0;
    float _currentValue = 0;
    std::optional<std::vector<int>> _requiredCoverages;
    corvane::GameEntity* _gameEntity = nullptr;
    ecs::EntityHandle<corvane::GameEntity> _listening;
    tween::Sequence _grow;
    std::optional<std::vector<std::optional<std::vector<int>>>> _starPaths;
    std::optional<std::vector<int>> _barPath;
};

}  // namespace Qor
