/*
 * Shows the remaining moves in a label, driven by a listener on the game context's count and by
 * tweens. Linking subscribes the view and starts an intro sequence. Until that sequence raises
 * _isSetup, count changes are dropped, because the intro later counts up to the current value
 * itself. The tween callbacks hold a raw this, so the tweens are killed on a relink, when the
 * entity is destroyed and in the destructor.
 */
#include "puzzle/challenges/ChallengeMovesView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

ChallengeMovesView::~ChallengeMovesView() { Kill(); }

void ChallengeMovesView::Awake() {
    // A clone starts with a null label, since the copy constructor drops the pointer, and finds
    // its own child by name here.
    if (RemainingMovesLabel == nullptr)
        if (engine::Transform* found = transform().Find(LabelName))
            RemainingMovesLabel = found->gameObject().GetComponent<UiLabel>();
}

void ChallengeMovesView::Kill() {
    _showTween.Kill(false);
    _scaleTween.Kill(false);
}

void ChallengeMovesView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingMovesListener(this);
    _isSetup = false;
    Show(0);
    if (RemainingMovesLabel == nullptr) return;
    engine::Transform& label = RemainingMovesLabel->transform();
    Kill();
    _showTween = tween::Tweens::NewSequence();
    // The sequence waits until 0.5 s, scales until 1.0 s, counts until 1.4 s and punches until 1.6
    // s. Count changes are accepted from 0.5 s on.
    _showTween.AppendInterval(0.5f);
    _showTween.AppendCallback([this] { _isSetup = true; });
    _showTween.Append(tween::DOScale(label, 1.0f, 0.5f));
    // The target is read when the count starts, so a run set up in the meantime counts to its own moves.
    _showTween.Append(tween::Tweens::Virtual(0.0f, 1.0f, 0.4f, [this](float progress) {
        Contexts* current = this->contexts();
        const int target = current != nullptr && current->game->hasChallengeRemainingMoves()
                               ? current->game->challengeRemainingMoves().Value
                               : 0;
        // The cast rounds down: with 15 moves, progress 0.5 shows 7 and progress 1 shows 15.
        Show(static_cast<int>(progress * static_cast<float>(target)));
    }));
    _showTween.Append(tween::DOPunchScale(label, {-0.2f, -0.2f, -0.2f}, 0.2f, 0, 0.0f));
}

void ChallengeMovesView::OnAnyChallengeRemainingMoves(GameEntity& /*entity*/, int32_t value) {
    if (!_isSetup || RemainingMovesLabel == nullptr) return;
    // The previous punch is ended first, so changes in quick succession do not stack punches on
    // the label.
    _scaleTween.Kill(true);
    _scaleTween = tween::DOPunchScale(RemainingMovesLabel->transform(), {-0.2f, -0.2f, -0.2f}, 0.15f, 0, 0.0f);
    Show(value);
}

void ChallengeMovesView::Show(int moves) {
    Contexts* contexts = this->contexts();
    if (RemainingMovesLabel == nullptr || contexts == nullptr) return;
    AppContext& app = *contexts->app;
    const std::string count = std::to_string(moves);
    if (app.hasLocalization() && app.localization().value)
        RemainingMovesLabel->SetText(app.localization().value->ChallengeMovesMovesLeft(count));
    else
        RemainingMovesLabel->SetText(count + " moves left");
}

void ChallengeMovesView::RemoveBlockerListeners() {
    // The guards cover only this view's own listener; the base class cleanup below runs in every
    // case.
    if (GameEntity* entity = LinkedEntity())
        if (entity->isEnabled() && entity->hasAnyChallengeRemainingMovesListener())
            entity->RemoveAnyChallengeRemainingMovesListener(this, true);
    GameUiView::RemoveBlockerListeners();
}

void ChallengeMovesView::OnDestroyed(GameEntity& entity) {
    Kill();
    GameUiView::OnDestroyed(entity);
}

}  // namespace corvane
