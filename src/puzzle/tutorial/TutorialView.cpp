/*
 * Shows a looping press animation on the board cell the player should use next. Awake registers
 * the view on a listener entity, and the events then drive two paths: UpdateVisible fades the hand
 * in or out when its visibility changes, while UpdateHint moves the hand and rebuilds the looping
 * sequence. Both write the same sprite alpha, so each stops the other's tween before starting its
 * own. The tween callbacks use the view directly, which is why OnDestroy kills them first.
 */
#include "puzzle/tutorial/TutorialView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hints/HintService.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {
namespace {

// Levels 0, 1 and 2 always show the hand.
constexpr int AlwaysShownBelow = 3;
constexpr float HandDepth = -0.75f;

}  // namespace

// Only the settings are copied. The listener entity, hand and tweens stay at their defaults, so a
// clone sets up its own in Awake.
TutorialView::TutorialView(const TutorialView& other)
    : Cloneable(other),
      _fingerUp(other._fingerUp),
      _fingerDown(other._fingerDown),
      _durationPerSegment(other._durationPerSegment),
      _ease(other._ease),
      _delay(other._delay) {}

TutorialView::~TutorialView() = default;

void TutorialView::Awake() {
    if (engine::Transform* hand = transform().Find("Hand"))
        _hand = hand->gameObject().GetComponent<engine::SpriteRenderer>();
    _contexts = &corvane::Contexts::sharedInstance();
    _gameListener = corvane::ListenerContextExtension::CreateListenerEntity(*_contexts->game, this);
    _gameListener->AddQorAnyTutorialDragListener(this);
    _gameListener->AddQorAnyTutorialDragRemovedListener(this);
    _gameListener->AddQorAnyPlayerMovesListener(this);
    _gameListener->AddAnyCurrentLevelListener(this);
    gameObject().SetActive(false);
}

void TutorialView::OnDestroy() {
    _sequence.Kill();
    _showHideTween.Kill();
    // The member is cleared before the listeners are removed, so a second call finds nothing to
    // undo.
    if (corvane::GameEntity* game = _gameListener) {
        _gameListener = nullptr;
        if (game->hasQorAnyTutorialDragListener()) game->RemoveQorAnyTutorialDragListener(this, true);
        if (game->hasQorAnyTutorialDragRemovedListener()) game->RemoveQorAnyTutorialDragRemovedListener(this, true);
        if (game->hasQorAnyPlayerMovesListener()) game->RemoveQorAnyPlayerMovesListener(this, true);
        if (game->hasAnyCurrentLevelListener()) game->RemoveAnyCurrentLevelListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
}

// A missing level type counts as normal. Normal level 2 qualifies without a hint, level 3 needs
// one, a bonus level needs one whatever its number, and other types never qualify.
bool TutorialView::Eligible() const {
    corvane::GameContext& game = *_contexts->game;
    if (!game.hasCurrentLevel()) return false;
    const int level = game.currentLevel().Value;
    const std::string_view type =
        game.hasQorLevelType() ? std::string_view(game.qorLevelType().Value) : corvane::LevelService::NormalType;
    if (type == corvane::LevelService::BonusType) return HintService::Instance().IsHintEnabled(level, type);
    if (type == corvane::LevelService::NormalType)
        return HintService::Instance().IsHintEnabled(level, type) || level < AlwaysShownBelow;
    return false;
}

float TutorialView::Alpha() const { return _hand != nullptr ? _hand->color.a : 0.0f; }

void TutorialView::SetAlpha(float alpha) {
    if (_hand != nullptr) _hand->color.a = alpha;
}

tween::Tween TutorialView::Fade(float to, float seconds) {
    return tween::Tweens::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, seconds);
}

void TutorialView::UpdateVisible() {
    const bool visible = _contexts->game->hasQorTutorialDrag() && Eligible();
    if (visible == _visible) return;
    _visible = visible;
    _sequence.Kill();
    if (_hand != nullptr && _fingerUp) _hand->SetSprite(_fingerUp);
    // The old fade is finished before the new one starts, so two fades do not drive the alpha
    // together. Activation comes afterwards, so an earlier hide cannot switch the object off
    // again.
    _showHideTween.Complete();
    _showHideTween = Fade(visible ? 1.0f : 0.0f, FadeSeconds);
    if (visible) {
        gameObject().SetActive(true);
    } else {
        // The callback holds a reference it can test, as the object may be gone when the fade
        // ends.
        engine::ObjectRef<engine::GameObject> object(&gameObject());
        _showHideTween.OnComplete([object] {
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        });
    }
}

void TutorialView::UpdateHint() {
    // The list and the move count arrive in separate events, so either may still be missing. A
    // list shorter than the count would put the index below out of range.
    if (!_hasPositions || _playerMoves <= 0 || static_cast<int>(_positions.size()) < _playerMoves) return;
    if (!Eligible() || _hand == nullptr) return;
    // This switches the object on when the hand was hidden; the fade it starts is cut off below,
    // because the sequence has its own fades.
    UpdateVisible();
    // With five entries and three moves left the hand goes to index 2; after the next block it
    // goes to index 1.
    const engine::Vector2 cell = _positions[static_cast<std::size_t>(_playerMoves - 1)];
    const engine::Vector3 point(cell.x, cell.y, HandDepth);
    corvane::GameContext& game = *_contexts->game;
    const float d = game.hasQorCameraDistance() ? game.qorCameraDistance().Value : 1.0f;
    engine::Transform& hand = _hand->transform();
    hand.SetLocalScale(engine::Vector3(d, d, d));
    // Stopped, not finished: a hide fade that is cut off leaves the object on.
    _sequence.Kill();
    _showHideTween.Kill();
    SetAlpha(0.0f);
    hand.SetLocalPosition(point);

    const auto show = [this](const std::shared_ptr<engine::Sprite>& sprite) {
        return [this, sprite] {
            if (_hand != nullptr && sprite) _hand->SetSprite(sprite);
        };
    };
    // At the default segment duration one loop takes 0.3 + 0.01 + 0.5 + 0.3 + 0.3 = 1.41 seconds.
    tween::Sequence sequence = tween::Tweens::NewSequence();
    sequence.AppendCallback(show(_fingerUp));
    sequence.Append(Fade(1.0f, 0.3f));
    sequence.AppendInterval(0.01f);
    sequence.AppendCallback(show(_fingerDown));
    // The press goes through the path's one point, where the hand already stands.
    tween::Tween press = tween::DOLocalMove(hand, point, _durationPerSegment * 1.0f);
    press.SetEase(_ease);
    sequence.Append(press);
    sequence.AppendCallback(show(_fingerUp));
    sequence.AppendInterval(0.3f);
    sequence.Append(Fade(0.0f, 0.3f));
    sequence.SetLoops(-1, tween::LoopType::Restart);
    // A kill in mid-press would otherwise leave the finger-down sprite showing.
    sequence.OnKill(show(_fingerUp));
    // The sequence is held here so that the delayed call below decides when it starts.
    sequence.Pause();
    _sequence = sequence;

    // A call still waiting from an earlier hint plays the newest press when it comes: only the first wait of
    // the run is longer than nothing.
    engine::ObjectRef<TutorialView> self(this);
    tween::Tweens::DelayedCall(
        _delay,
        [self] {
            // The view may be destroyed during the wait, and the reference then yields null.
            if (TutorialView* view = self.get()) {
                view->_delay = 0.0f;
                view->_sequence.Play();
            }
        },
        true);
}

void TutorialView::OnQorAnyTutorialDrag(corvane::GameEntity&, const std::vector<engine::Vector2>& value) {
    _positions = value;
    _hasPositions = true;
    UpdateHint();
}

void TutorialView::OnQorAnyTutorialDragRemoved(corvane::GameEntity&) { UpdateVisible(); }

void TutorialView::OnQorAnyPlayerMoves(corvane::GameEntity&, int32_t value) {
    _playerMoves = value;
    UpdateHint();
}

// A level change only rechecks visibility; the hand moves when the list or the move count is next
// reported.
void TutorialView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t) { UpdateVisible(); }

}  // namespace Qor
