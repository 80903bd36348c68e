#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "events/Connection.hpp"
#include "events/game/IChallengeRewardClaimedListener.hpp"
#include "events/game/IChallengeRewardClaimedRemovedListener.hpp"
#include "events/game/IChallengeScoreListener.hpp"
#include "events/game/IChallengeStateListener.hpp"
#include "events/game/IHardChallengeScoreListener.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeUi.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Transform;
}

namespace corvane {

class Contexts;
class GameEntity;
class UiButtonBase;

// One challenge as an element of the challenge screens: its number, state, cost or reward, best score and the
// button its state offers (unlock, play, retry, play again). It follows its entity while set: every state and
// score change redraws it, and a change of the coin balance re-decides whether Unlock can be pressed.
class ChallengeUiView : public engine::Behaviour,
                        public IChallengeStateListener,
                        public IChallengeRewardClaimedListener,
                        public IChallengeRewardClaimedRemovedListener,
                        public IChallengeScoreListener,
                        public IHardChallengeScoreListener {
public:
    using TooltipCallback = std::function<void(engine::Transform&, const std::string&)>;

    WidgetRef<corvane::ChallengeUi> ChallengeUi;
    // Filled by the screen that makes the element.
    TooltipCallback OnShowTooltip;

    void SetData(Contexts& contexts, GameEntity& entity);
    void ClearData();
    void Setup(Contexts& contexts, GameEntity& entity) {
        ClearData();
        SetData(contexts, entity);
    }

    virtual void OnChallengeScore(GameEntity& entity, int32_t value) override;
    virtual void OnHardChallengeScore(GameEntity& entity, int32_t moves, int32_t time) override;
    virtual void SetupCompetitive() {}
    virtual void OnChallengeState(GameEntity& entity, const ChallengeState& value) override;
    void OnChallengeRewardClaimed(GameEntity& entity) override;
    void OnChallengeRewardClaimedRemoved(GameEntity& entity) override;
    virtual std::string FormatScoreText(int score) = 0;
    virtual std::pair<std::string, std::string> FormatScoreText(int moves, int times) = 0;
    virtual void PlayAgainButtonClicked(UiButtonBase& button);
    virtual void PlayButtonClicked(UiButtonBase& button);
    virtual void RetryButtonClicked(UiButtonBase& button);
    virtual void UnlockButtonClicked(UiButtonBase& button);

    GameEntity* entity() const { return _entity.Get(); }
    bool canBuyChallenge() const { return _canBuyChallenge; }
    const tween::Tween& bounce() const { return _bounce; }

protected:
    ChallengeUiView() = default;
    ChallengeUiView(const ChallengeUiView& other)
        : engine::Behaviour(other), ChallengeUi(other.ChallengeUi), OnShowTooltip(other.OnShowTooltip) {}

    void Awake() override;
    void OnDestroy() override;
    Contexts& ContextsOrShared() const;

private:
    corvane::ChallengeUi* Parts() const { return ChallengeUi.Get(gameObject()); }
    void UpdateUnlockInteractable();
    void UpdateScore();
    void OnBalanceChanged(const std::string& currency, int32_t balance);
    int Number() const;

    Contexts* _contexts = nullptr;
    ecs::EntityHandle<GameEntity> _entity;
    tween::Tween _bounce;
    bool _canBuyChallenge = false;
    bool _listenersAdded = false;
    events::Connection _balance;
};

// The element of a Moves challenge: its score is the moves left.
class ChallengeUiViewMoves : public engine::Cloneable<ChallengeUiViewMoves, ChallengeUiView> {
public:
    ChallengeUiViewMoves() = default;
    ChallengeUiViewMoves(const ChallengeUiViewMoves& other) : Cloneable(other) {}
    std::string FormatScoreText(int score) override;
    std::pair<std::string, std::string> FormatScoreText(int, int) override { return {}; }
};

// The element of a Time challenge: its score is the time left as minutes and seconds.
class ChallengeUiViewTime : public engine::Cloneable<ChallengeUiViewTime, ChallengeUiView> {
public:
    ChallengeUiViewTime() = default;
    ChallengeUiViewTime(const ChallengeUiViewTime& other) : Cloneable(other) {}
    std::string FormatScoreText(int score) override;
    std::pair<std::string, std::string> FormatScoreText(int, int) override { return {}; }
};

// The element of a MovesAndTime challenge: moves and time of the hard score.
class ChallengeUiViewMovesAndTime : public engine::Cloneable<ChallengeUiViewMovesAndTime, ChallengeUiView> {
public:
    ChallengeUiViewMovesAndTime() = default;
    ChallengeUiViewMovesAndTime(const ChallengeUiViewMovesAndTime& other) : Cloneable(other) {}
    std::string FormatScoreText(int score) override;
    std::pair<std::string, std::string> FormatScoreText(int moves, int times) override;
    void SetupCompetitive() override { ChallengeUiView::SetupCompetitive(); }
};

// The element of a challenge without a mode: the score as a number.
class ChallengeUiViewNone : public engine::Cloneable<ChallengeUiViewNone, ChallengeUiView> {
public:
    ChallengeUiViewNone() = default;
    ChallengeUiViewNone(const ChallengeUiViewNone& other) : Cloneable(other) {}
    std::string FormatScoreText(int score) override { return std::to_string(score); }
    std::pair<std::string, std::string> FormatScoreText(int, int) override { return {}; }
};

}  // namespace corvane
