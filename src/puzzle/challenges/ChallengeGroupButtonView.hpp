/*
 * Declares a menu button view that listens for a changed challenge difficulty and takes its own
 * pointer down, up and click events. Its look comes from public widget refs, colours and sprites,
 * while the challenge it stands for is kept privately as an entity handle, a state and an index.
 * Link, Start, Update and OnDestroy hook it into the life of the base view, and the private Setup
 * methods are split by challenge state.
 */
#pragma once

#include <memory>

#include "ecs/EntityHandle.hpp"
#include "engine/Math.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "events/game/IAnyCurrentChallengeDifficultyListener.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/ChallengeDifficulty.hpp"
#include "model/types/ChallengeState.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
// Forward declarations are enough because the members below only name these types inside refs and
// shared pointers. Code that reaches into an Image, a Sprite or a Transform has to include the
// full header.
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace corvane {

class UiLabel;

// The main menu's challenge button: the player's current challenge of the chosen difficulty (the first
// Available or Unlocked one, else the first Failed, else the first Unavailable) with what its state offers:
// unlock for coins, play, or retry (a life, or a video without lives). It follows the challenge's state.
class ChallengeGroupButtonView : public engine::Cloneable<ChallengeGroupButtonView, StavoView>,
                                 public IAnyCurrentChallengeDifficultyListener,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IPointerClickHandler {
public:
    ChallengeGroupButtonView() = default;
    // The defaulted copy takes the private state along with the widgets, so a clone starts with
    // the same handles, index and initialised flag as its source.
    ChallengeGroupButtonView(const ChallengeGroupButtonView& other) = default;

    WidgetRef<engine::Transform> Parent;
    // The three colours are opaque greys that differ only in brightness: 1.0, 0.8 and 0.6 in each
    // channel.
    engine::Color ButtonActive = engine::Color::white();
    engine::Color ButtonActiveClick{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Color ButtonInactive{0.6f, 0.6f, 0.6f, 1.0f};
    // The sprites are held by shared ownership: a copied view points at the same sprites and keeps
    // them alive.
    std::shared_ptr<engine::Sprite> Failed;
    std::shared_ptr<engine::Sprite> Normal;
    WidgetRef<engine::Image> Frame;
    WidgetRef<engine::Image> Button;
    WidgetRef<UiLabel> LevelLabel;
    WidgetRef<engine::Transform> FailedLabel;
    WidgetRef<engine::Transform> NewChallengeLabel;
    WidgetRef<UiLabel> Reach;
    WidgetRef<UiLabel> CoinCostLabel;
    WidgetRef<UiLabel> CoinCostLabelOnButton;
    WidgetRef<engine::Transform> PlayButton;
    WidgetRef<engine::Transform> CoinParent;
    WidgetRef<engine::Transform> CoinParentOnButton;
    WidgetRef<engine::Transform> Locked;
    WidgetRef<engine::Transform> Unlocked;
    WidgetRef<engine::Transform> Smiley;
    WidgetRef<engine::Transform> RetryParent;
    WidgetRef<engine::Transform> RetryRewardedVideo;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyCurrentChallengeDifficulty(GameEntity& entity, const ChallengeDifficulty& value) override;
    void SetupButton(ChallengeDifficulty difficulty);
    // Refreshes the button (kept for the currency listeners; nothing calls it).
    void OnAnyCurrency(GameEntity& entity, int value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Asks the handle anew on each call, so two calls can give different results.
    GameEntity* activeChallenge() const { return _activeChallenge.Get(); }
    int found() const { return _found; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void SetupUnavailable(GameEntity& challenge, ChallengeDifficulty difficulty);
    void SetupAvailable(GameEntity& challenge);
    void SetupUnlocked();
    void SetupFailed();
    void Show(const WidgetRef<engine::Transform>& object, bool shown);
    void ShowLabel(const WidgetRef<UiLabel>& label, bool shown);
    void SetColor(engine::Color color);
    bool Affordable(const GameEntity& challenge) const;
    ChallengeDifficulty CurrentDifficulty() const;

    ecs::EntityHandle<GameEntity> _activeChallenge;
    // Starts as Unavailable, which is also what ChallengeList::StateOf reports for a challenge
    // without a state.
    ChallengeState _shownState = ChallengeState::Unavailable;
    // -1 lies outside the valid indices, so a view that has found nothing cannot be mistaken for
    // one showing the first challenge, at index 0.
    int _found = -1;
    bool _isInitialised = false;
    ecs::EntityHandle<GameEntity> _ownEntity;
};

}  // namespace corvane
