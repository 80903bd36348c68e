/*
 * Shows the challenge entities in a recycling list inside a modal screen. Link prepares everything
 * the list needs: the close and back actions, the cell factory and a fresh source of challenges.
 * Show then fills the list the first time and refreshes it later, so Link has to come before Show.
 * The list and the cells work through plain pointers to objects this view owns, which is why
 * teardown detaches them before the members go.
 */
#include "puzzle/challenges/ChallengeScreenView.hpp"

#include <stdexcept>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "tween/UiTweens.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/scroll/LoopScrollArrayEntitySource.hpp"
#include "ui/scroll/LoopScrollSourceCells.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

ChallengeScreenView::ChallengeScreenView() = default;
// Copies the widget references alone. The source, the cells, both flags and the fade start at
// their defaults, so a copy builds its own in Link and Show and shares no list state with the
// original.
ChallengeScreenView::ChallengeScreenView(const ChallengeScreenView& other)
    : Cloneable(other),
      CloseButton(other.CloseButton),
      Background(other.Background),
      ScrollRect(other.ScrollRect),
      CellTemplate(other.CellTemplate) {}
ChallengeScreenView::~ChallengeScreenView() = default;

// Makes the cell factory once and keeps it over repeated links. Without a list nothing is made,
// and a later Link tries again.
void ChallengeScreenView::EnsureCells() {
    if (_cells != nullptr) return;
    engine::LoopScrollRect* list = scrollRect();
    if (list == nullptr) return;
    engine::ObjectRef<ChallengeScreenView> self(this);
    _cells = std::make_unique<LoopScrollSourceCells>([self]() -> engine::GameObject& {
        ChallengeScreenView& screen = *self.get();
        engine::Transform* original = screen.CellTemplate.Get(screen.gameObject());
        engine::LoopScrollRect* rect = screen.scrollRect();
        // A list without a template cannot make cells, so this stops with an error at the first
        // cell asked for rather than when the screen is linked.
        if (original == nullptr || rect == nullptr)
            throw std::logic_error("ChallengeScreenView: the list screen has no cell template");
        return *engine::GameObject::Instantiate(original->gameObject(), rect->content());
    });
    // The list gets a plain pointer while this view keeps ownership, so OnDestroy has to take it
    // back.
    list->SetCells(_cells.get());
}

void ChallengeScreenView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    // The game's interface does not treat this screen as a blocking modal.
    entity.isGameUiIgnoreModal(true);
    // Linking again without a StopRoutines in between must not add the click listener a second
    // time.
    if (!_listening) {
        _listening = true;
        if (UiButtonBase* close = CloseButton.Get(gameObject()))
            close->AddClickListener(this, &ChallengeScreenView::OnCloseButtonClicked);
    }
    // Earlier actions of this screen are removed first, so a repeated Link leaves one back action
    // and not two.
    GoBackActionsExtension::RemoveAll(*contexts.app, this);
    engine::ObjectRef<ChallengeScreenView> self(this);
    // The action holds an object reference instead of `this`, and does nothing once the screen can
    // no longer be reached through it.
    GoBackActionsExtension::Add(*contexts.app, this, "Back", [self] {
        if (ChallengeScreenView* screen = self.get()) screen->Close();
    });

    EnsureCells();
    // Every challenge, in the group's order (the order they were made in, which is challenge order).
    const auto& challenges = contexts.game->GetGroup(GameMatcher::ChallengeLevel()).GetEntities();
    // The group's entities are copied into a vector, so challenges made later do not appear until
    // the next Link. The assignment destroys the previous source, so the cells must be given the
    // new one before they are used again.
    _challengeLevelSource =
        std::make_unique<LoopScrollArrayEntitySource>(std::vector<GameEntity*>(challenges.begin(), challenges.end()));
    if (_cells != nullptr) _cells->SetSource(_challengeLevelSource.get());
    if (engine::LoopScrollRect* list = scrollRect()) list->totalCount = _challengeLevelSource->Count();
}

// Fades the background to `to`, ending any running fade first so that two tweens do not drive the
// same alpha. A negative `from` keeps the current alpha: a Hide halfway through the fade-in, at
// 0.4 say, goes from 0.4 to 0 without a jump.
void ChallengeScreenView::FadeBackground(float from, float to) {
    _fade.Kill();
    engine::CanvasGroup* group = Background.Get(gameObject());
    if (group == nullptr) return;
    if (from >= 0.0f) group->SetAlpha(from);
    _fade = tween::DOFade(*group, to, FadeSeconds);
}

void ChallengeScreenView::Show(Callback callback) {
    ModalUiScreen::Show(std::move(callback));
    FadeBackground(0.0f, 1.0f);
    engine::LoopScrollRect* list = scrollRect();
    if (list == nullptr || _challengeLevelSource == nullptr) return;
    // The flag is set at the end of the first fill, so a Show that returned early for want of a
    // list or source still gets its full fill next time.
    if (_isCellCreated) {
        // Shown again: the cells redraw the challenges where they stand.
        list->RefreshCells();
        return;
    }
    list->RefillCells(0);
    list->SetContentAnchoredPosition({-1.0f, 0.0f});
    // Towards the furthest challenge from the third on that the player has reached.
    for (int index = _challengeLevelSource->Count() - 1; index >= 2; --index) {
        const GameEntity& challenge = _challengeLevelSource->Item(index);
        // Challenges without a state are passed over like Unavailable ones. With five entries of
        // which 0 to 3 are reached, index 4 is skipped and 3 is chosen. If nothing from index 2 on
        // is reached, the list stays at its start.
        if (challenge.hasChallengeState() && challenge.challengeState().Value != ChallengeState::Unavailable) {
            // The speed grows with the distance: index 3 scrolls at 1800 and index 10 at 6000, so
            // with cells of equal width a far target takes about as long as a near one.
            list->ScrollToCell(index, ScrollSpeedPerIndex * static_cast<float>(index));
            break;
        }
    }
    _isCellCreated = true;
}

void ChallengeScreenView::Hide(Callback callback) {
    // Leaving for a challenge run: the screen must not cover the board while it slides out.
    GameContext& game = *(contexts() != nullptr ? *contexts() : Contexts::sharedInstance()).game;
    if (game.hasLevelType() && game.levelType().Value == "Challenge") gameObject().SetActive(false);
    ModalUiScreen::Hide(std::move(callback));
    FadeBackground(-1.0f, 0.0f);
}

// Searches from the front and needs both number and difficulty to match. Before the first Link
// there is no source, which also gives -1.
int ChallengeScreenView::IndexOf(int number, ChallengeDifficulty difficulty) const {
    if (_challengeLevelSource == nullptr) return -1;
    for (int index = 0; index < _challengeLevelSource->Count(); ++index) {
        const GameEntity& challenge = _challengeLevelSource->Item(index);
        if (challenge.challengeLevel().Value == number && challenge.challengeLevel().Difficulty == difficulty)
            return index;
    }
    return -1;
}

// Marks the linked entity as destroyed instead of tearing down the view here. A second press finds
// the mark, or no entity, and does nothing.
void ChallengeScreenView::Close() {
    if (GameEntity* own = LinkedEntity(); own != nullptr && !own->isDestroyed()) own->isDestroyed(true);
}

void ChallengeScreenView::OnCloseButtonClicked(UiButtonBase&) { Close(); }

// Runs from both OnDestroyed and OnDestroy, so it has to bear being called twice. The `_listening`
// flag lets the listener be removed once, and clearing it lets a later Link listen again.
void ChallengeScreenView::StopRoutines() {
    _fade.Kill();
    Contexts& contexts = this->contexts() != nullptr ? *this->contexts() : Contexts::sharedInstance();
    GoBackActionsExtension::RemoveAll(*contexts.app, this);
    if (!_listening) return;
    _listening = false;
    // The button may be torn down before the screen, so it is asked whether it is alive before it
    // is touched.
    if (UiButtonBase* close = CloseButton.Get(gameObject()); close != nullptr && close->IsAlive())
        close->RemoveClickListener(this, &ChallengeScreenView::OnCloseButtonClicked);
}

void ChallengeScreenView::OnDestroyed(GameEntity& entity) {
    StopRoutines();
    ModalUiScreen::OnDestroyed(entity);
}

// Detaches from the outside in: the list lets go of the cells, then the cells let go of the
// source. Both objects are freed with this view, and a list that outlived it would otherwise keep
// a dangling pointer.
void ChallengeScreenView::OnDestroy() {
    StopRoutines();
    if (engine::LoopScrollRect* list = scrollRect(); list != nullptr && list->IsAlive()) list->SetCells(nullptr);
    if (_cells != nullptr) _cells->SetSource(nullptr);
    ModalUiScreen::OnDestroy();
}

}  // namespace corvane
