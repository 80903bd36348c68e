#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IQorAnyPlayerMovesListener.hpp"
#include "events/game/IQorAnyTutorialDragListener.hpp"
#include "events/game/IQorAnyTutorialDragRemovedListener.hpp"
#include "tween/Ease.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace corvane {
class Contexts;
class GameEntity;
}  // namespace corvane

namespace Qor {

// The tutorial hand: on the first three normal levels, and on any level whose hint was bought, it fades in
// over the board and presses, again and again, the cell of the solution's next block. Each placed block
// lowers the moves by one and moves the hand one entry towards the start of the solution list; when no
// moves are left (the solution is removed) or the level is not eligible, it fades out in 0.15 s. Only the
// first hand animation of a run waits `_delay`.
class TutorialView : public engine::Cloneable<TutorialView, engine::Behaviour>,
                     public corvane::IQorAnyTutorialDragListener,
                     public corvane::IQorAnyTutorialDragRemovedListener,
                     public corvane::IQorAnyPlayerMovesListener,
                     public corvane::IAnyCurrentLevelListener {
public:
    static constexpr float FadeSeconds = 0.15f;

    TutorialView() = default;
    TutorialView(const TutorialView& other);
    ~TutorialView() override;

    std::shared_ptr<engine::Sprite> _fingerUp;
    std::shared_ptr<engine::Sprite> _fingerDown;
    float _durationPerSegment = 0.5f;
    tween::Ease _ease = tween::Ease::InOutSine;
    float _delay = 1.0f;

    void OnQorAnyTutorialDrag(corvane::GameEntity& entity, const std::vector<engine::Vector2>& value) override;
    void OnQorAnyTutorialDragRemoved(corvane::GameEntity& entity) override;
    void OnQorAnyPlayerMoves(corvane::GameEntity& entity, int32_t value) override;
    void OnAnyCurrentLevel(corvane::GameEntity& entity, int32_t value) override;

    engine::SpriteRenderer* hand() const { return _hand; }
    bool visible() const { return _visible; }
    bool isAnimating() const { return _sequence.IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Eligible() const;
    void UpdateVisible();
    void UpdateHint();
    float Alpha() const;
    void SetAlpha(float alpha);
    tween::Tween Fade(float to, float seconds);

    corvane::Contexts* _contexts = nullptr;
    corvane::GameEntity* _gameListener = nullptr;
    engine::SpriteRenderer* _hand = nullptr;
    bool _visible = false;
    tween::Tween _showHideTween;
    tween::Sequence _sequence;
    std::vector<engine::Vector2> _positions;
    bool _hasPositions = false;
    int _playerMoves = 0;
};

}  // namespace Qor
