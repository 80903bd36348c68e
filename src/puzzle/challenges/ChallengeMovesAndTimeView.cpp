/*
 * Shows the remaining moves and time of a run, first through an opening animation and then through
 * change events. Link registers the listener and builds two sequences that play side by side, one
 * for each label. Events are ignored until the moves sequence sets _isSetup after its opening
 * pause. The tweens call back into the view, so they are killed on relinking, when the entity is
 * destroyed and in the destructor.
 */
#include "puzzle/challenges/ChallengeMovesAndTimeView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

ChallengeMovesAndTimeView::~ChallengeMovesAndTimeView() { Kill(); }

// Passing false stops the tweens where they are, without jumping to their end values.
void ChallengeMovesAndTimeView::Kill() {
    _showMovesTween.Kill(false);
    _showTimeTween.Kill(false);
    _scaleTween.Kill(false);
}

void ChallengeMovesAndTimeView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingMovesAndTimeListener(static_cast<IAnyChallengeRemainingMovesAndTimeListener*>(this));
    _isSetup = false;
    ShowMoves(0);
    ShowTime(0.0f);
    Kill();
    // Both counts read their targets when they start, so a run set up in the meantime counts to its own values.
    const auto target = [this](bool moves) {
        Contexts* current = this->contexts();
        // A run that has already ended counts as 0, so a sequence still playing does not read a
        // removed component.
        if (current == nullptr || !current->game->hasChallengeRemainingMovesAndTime()) return 0.0f;
        const auto& left = current->game->challengeRemainingMovesAndTime();
        return moves ? static_cast<float>(left.Moves) : left.Time;
    };
    // With a label present the steps are 0.5 s of waiting, 0.5 s of scaling, 0.4 s of counting and
    // a 0.2 s punch, 1.6 s in all. Without one, the scaling and the punch are left out.
    _showMovesTween = tween::Tweens::NewSequence();
    _showMovesTween.AppendInterval(0.5f);
    _showMovesTween.AppendCallback([this, target] {
        // From here on events reach the labels. Taking over the target as the current value keeps
        // a first event with an unchanged move count from punching the label.
        _isSetup = true;
        _currentValue = static_cast<int>(target(true));
    });
    if (UiLabel* label = RemainingMovesLabel.Get(gameObject()))
        _showMovesTween.Append(tween::DOScale(label->transform(), 1.0f, 0.5f));
    // For 20 moves, a progress of 0.5 shows 10. The cast cuts fractions off, so the full number
    // appears only at the end.
    _showMovesTween.Append(tween::Tweens::Virtual(
        0.0f, 1.0f, 0.4f, [this, target](float progress) { ShowMoves(static_cast<int>(progress * target(true))); }));
    if (UiLabel* label = RemainingMovesLabel.Get(gameObject()))
        _showMovesTween.Append(tween::DOPunchScale(label->transform(), {-0.2f, -0.2f, -0.2f}, 0.2f, 0, 0.0f));

    // Has no callback of its own: _isSetup is set by the moves sequence, for both labels.
    _showTimeTween = tween::Tweens::NewSequence();
    _showTimeTween.AppendInterval(0.5f);
    if (UiLabel* label = RemainingTimeLabel.Get(gameObject()))
        _showTimeTween.Append(tween::DOScale(label->transform(), 1.0f, 0.5f));
    _showTimeTween.Append(tween::Tweens::Virtual(
        0.0f, 1.0f, 0.4f, [this, target](float progress) { ShowTime(progress * target(false)); }));
}

void ChallengeMovesAndTimeView::OnAnyChallengeRemainingMovesAndTime(GameEntity&, int32_t moves, float time) {
    if (!_isSetup) return;
    if (moves != _currentValue) {
        _currentValue = moves;
        if (UiLabel* label = RemainingMovesLabel.Get(gameObject())) {
            // Completes a punch that is still running, so the label is back at its normal scale.
            // Otherwise quick changes would start the next punch from a shrunken label.
            _scaleTween.Kill(true);
            _scaleTween = tween::DOPunchScale(label->transform(), {-0.2f, -0.2f, -0.2f}, 0.15f, 0, 0.0f);
        }
        ShowMoves(moves);
    }
    ShowTime(time);
}

void ChallengeMovesAndTimeView::ShowMoves(int moves) {
    UiLabel* label = RemainingMovesLabel.Get(gameObject());
    if (label == nullptr) return;
    // Falls back to the shared contexts while the view has none of its own, since formatting the
    // text needs one.
    Contexts& contexts = this->contexts() != nullptr ? *this->contexts() : Contexts::sharedInstance();
    label->SetText(
        ChallengeTexts::Format(contexts, "Challenge.Moves.MovesLeft", {{"${moves}", std::to_string(moves)}}));
}

void ChallengeMovesAndTimeView::ShowTime(float seconds) {
    // Fractions are dropped, so 59.9 seconds are shown as 59.
    if (UiLabel* label = RemainingTimeLabel.Get(gameObject()))
        label->SetText(ChallengeTexts::MinutesSeconds(static_cast<int>(seconds)));
}

void ChallengeMovesAndTimeView::RemoveBlockerListeners() {
    if (GameEntity* entity = LinkedEntity())
        if (entity->isEnabled() && entity->hasAnyChallengeRemainingMovesAndTimeListener())
            entity->RemoveAnyChallengeRemainingMovesAndTimeListener(this, true);
    GameUiView::RemoveBlockerListeners();
}

void ChallengeMovesAndTimeView::OnDestroyed(GameEntity& entity) {
    // Stops the tweens before the base class handles the destruction, so none of them touches the
    // labels after that.
    Kill();
    GameUiView::OnDestroyed(entity);
}

void ChallengeMovesAndTimeView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<ChallengeMovesAndTimeView>();
    UiLabel& moves =
        MenuPrefabs::Label(MenuPrefabs::UiChild(root, "RemainingMoves", {500.0f, 90.0f}, {-150.0f, 700.0f}), "", 56.0f);
    // ShowMoves writes finished text into this label, and ShowTime does the same for the one
    // below, so both are marked as not localizable.
    moves.IsLocalizable = false;
    UiLabel& time =
        MenuPrefabs::Label(MenuPrefabs::UiChild(root, "RemainingTime", {300.0f, 90.0f}, {280.0f, 700.0f}), "", 56.0f);
    time.IsLocalizable = false;
    // Connects the labels to the view. The copy constructor carries these refs over to clones,
    // while the run state and the tweens start fresh.
    view.RemainingMovesLabel = &moves;
    view.RemainingTimeLabel = &time;
}

}  // namespace corvane
