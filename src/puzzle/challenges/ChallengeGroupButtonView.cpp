/*
 * Drives one button that offers the active challenge of the chosen difficulty. Start creates the
 * view's own entity and links it. SetupButton is the centre: it picks the challenge, keeps its
 * handle, index and state, blanks the widgets through Reset and lets a Setup method switch on what
 * that state needs. Update, the listeners and an unlocking click run it again. The pointer methods
 * act on the stored challenge handle, so they do nothing while it is empty.
 */
#include "puzzle/challenges/ChallengeGroupButtonView.hpp"

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeList.hpp"
#include "puzzle/challenges/ChallengeStarter.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane {

void ChallengeGroupButtonView::Start() {
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity* own = contexts.game->CreateEntity();
    _ownEntity = ecs::EntityHandle<GameEntity>(own);
    // Must be set before Link, which calls SetupButton; that returns at once while the flag is
    // false and would leave the button undrawn.
    _isInitialised = true;
    Link(contexts, *own);
}

void ChallengeGroupButtonView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    entity.AddAnyCurrentChallengeDifficultyListener(static_cast<IAnyCurrentChallengeDifficultyListener*>(this));
    GameContext& game = *contexts.game;
    // Before the challenges screen first chose a difficulty, the button shows the Normal challenges.
    SetupButton(game.hasCurrentChallengeDifficulty() ? game.currentChallengeDifficulty().Value
                                                     : ChallengeDifficulty::Normal);
}

void ChallengeGroupButtonView::OnDestroy() {
    Unlink();
    const ecs::EntityHandle<GameEntity> own = _ownEntity;
    _ownEntity = {};
    if (GameEntity* entity = own.Get(); entity != nullptr && !entity->isDestroyed()) entity->isDestroyed(true);
    StavoView::OnDestroy();
}

void ChallengeGroupButtonView::OnAnyCurrentChallengeDifficulty(GameEntity&, const ChallengeDifficulty& value) {
    SetupButton(value);
}

void ChallengeGroupButtonView::OnAnyCurrency(GameEntity&, int) { SetupButton(CurrentDifficulty()); }

ChallengeDifficulty ChallengeGroupButtonView::CurrentDifficulty() const {
    GameContext& game = *Contexts::sharedInstance().game;
    return game.hasCurrentChallengeDifficulty() ? game.currentChallengeDifficulty().Value : ChallengeDifficulty::Normal;
}

bool ChallengeGroupButtonView::Affordable(const GameEntity& challenge) const {
    return ChallengesService::IsChallengeAffordable(challenge.hasChallengeCosts() ? challenge.challengeCosts().Value
                                                                                  : 0);
}

void ChallengeGroupButtonView::Update() {
    // The button follows its challenge: an unlock, a start or a result changes what it offers.
    GameEntity* shown = _activeChallenge.Get();
    // Compares with the state last drawn, so the widgets are rebuilt only on a change and not
    // every frame. With an empty handle there is nothing to compare.
    if (_isInitialised && shown != nullptr && ChallengeList::StateOf(*shown) != _shownState)
        SetupButton(CurrentDifficulty());
}

void ChallengeGroupButtonView::Show(const WidgetRef<engine::Transform>& object, bool shown) {
    // A reference that finds no widget is skipped, so a prefab may leave parts out.
    if (engine::Transform* found = object.Get(gameObject())) found->gameObject().SetActive(shown);
}

void ChallengeGroupButtonView::ShowLabel(const WidgetRef<UiLabel>& label, bool shown) {
    if (UiLabel* found = label.Get(gameObject())) found->gameObject().SetActive(shown);
}

void ChallengeGroupButtonView::SetColor(engine::Color color) {
    if (engine::Image* image = Button.Get(gameObject())) image->SetColor(color);
}

void ChallengeGroupButtonView::SetupButton(ChallengeDifficulty difficulty) {
    if (!_isInitialised) return;
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    std::vector<GameEntity*> challenges;
    ChallengeList::OfDifficulty(game, difficulty, challenges);
    _found = ChallengeList::ActiveIndex(challenges);
    // Cleared before the early return below, so a hidden button keeps no challenge that a click
    // could still start.
    _activeChallenge = {};
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    // With a HardChallengeUnlockLevel of 10, 9 completed Normal challenges keep Hard closed and 10
    // open it; without a config it stays closed.
    const bool hardOpen =
        config != nullptr && ChallengeList::CompletedNormal(game) >= config->HardChallengeUnlockLevel();
    if (_found < 0 || (difficulty == ChallengeDifficulty::Hard && !hardOpen)) {
        Show(Parent, false);
        return;
    }
    GameEntity& challenge = *challenges[static_cast<std::size_t>(_found)];
    _activeChallenge = ecs::EntityHandle<GameEntity>(&challenge);
    // Stored for Update, which compares against it; a stale value would make it rebuild the button
    // every frame.
    _shownState = ChallengeList::StateOf(challenge);
    Reset();
    switch (_shownState) {
    case ChallengeState::Unavailable: SetupUnavailable(challenge, difficulty); break;
    case ChallengeState::Available: SetupAvailable(challenge); break;
    case ChallengeState::Unlocked: SetupUnlocked(); break;
    case ChallengeState::Failed: SetupFailed(); break;
    // Nothing more is switched on: the button keeps the level text and active colour that Reset
    // gave it.
    case ChallengeState::Completed: break;
    }
}

// Returns the button to a neutral look, so the Setup methods need only switch on their own parts.
// Without it the parts of an earlier state, such as the failed label, would stay visible. It reads
// _found and _activeChallenge, so both must be set first.
void ChallengeGroupButtonView::Reset() {
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity* challenge = _activeChallenge.Get();
    // _found counts from 0: index 3 is shown as level 4.
    if (UiLabel* label = LevelLabel.Get(gameObject()))
        label->SetText(ChallengeTexts::Format(contexts, "Challenge.GroupVariant.Level",
                                              {{"${level}", std::to_string(_found + 1)}}));
    // Takes back the Failed sprite that SetupFailed may have set; with no Normal sprite assigned
    // the frame is left alone.
    if (engine::Image* frame = Frame.Get(gameObject()); frame != nullptr && Normal) frame->SetSprite(Normal);
    for (const WidgetRef<engine::Transform>* object :
         {&FailedLabel, &NewChallengeLabel, &CoinParent, &CoinParentOnButton, &Smiley, &Unlocked, &Locked, &PlayButton,
          &RetryParent, &RetryRewardedVideo})
        Show(*object, false);
    ShowLabel(Reach, false);
    // The button shows again with its content (it hides while no challenge fits).
    Show(Parent, true);
    SetColor(ButtonActive);
    if (challenge == nullptr) return;
    if (UiLabel* label = CoinCostLabel.Get(gameObject()))
        label->SetText(std::to_string(challenge->hasChallengeReward() ? challenge->challengeReward().Value : 0));
    if (UiLabel* label = CoinCostLabelOnButton.Get(gameObject()))
        label->SetText(std::to_string(challenge->hasChallengeCosts() ? challenge->challengeCosts().Value : 0));
}

// An unavailable Normal challenge names the level still to be reached, or shows its price once
// that level is there: with an unlock level of 20, a current level of 19 shows the text with 20,
// and a current level of 20 shows the coins. A Hard challenge instead puts its own number into the
// text. The button takes the inactive colour in both cases.
void ChallengeGroupButtonView::SetupUnavailable(GameEntity& challenge, ChallengeDifficulty difficulty) {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    Show(NewChallengeLabel, true);
    Show(Locked, true);
    SetColor(ButtonInactive);
    UiLabel* reach = Reach.Get(gameObject());
    if (difficulty == ChallengeDifficulty::Normal) {
        const int unlockLevel = challenge.hasChallengeUnlockLevel() ? challenge.challengeUnlockLevel().Value : 0;
        const int current = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
        if (current < unlockLevel) {
            if (reach != nullptr)
                reach->SetText(ChallengeTexts::Format(contexts, "Challenge.GroupVariant.Reach",
                                                      {{"${level}", std::to_string(unlockLevel)}}));
            ShowLabel(Reach, true);
        } else {
            Show(CoinParentOnButton, true);
        }
        return;
    }
    if (reach != nullptr)
        reach->SetText(ChallengeTexts::Format(contexts, "Challenge.GroupVariant.ReachHard",
                                              {{"${level}", std::to_string(_found + 1)}}));
    ShowLabel(Reach, true);
}

void ChallengeGroupButtonView::SetupAvailable(GameEntity& challenge) {
    Show(NewChallengeLabel, true);
    Show(CoinParentOnButton, true);
    Show(Locked, true);
    // Reset already set the active colour, so only the case of too few coins changes it.
    if (!Affordable(challenge)) SetColor(ButtonInactive);
}

void ChallengeGroupButtonView::SetupUnlocked() {
    Show(CoinParent, true);
    Show(PlayButton, true);
    Show(Unlocked, true);
}

void ChallengeGroupButtonView::SetupFailed() {
    const IChallengeConfig* config = ChallengeList::Config(Contexts::sharedInstance());
    // Without a config lives count as disabled, so the retry is offered with the rewarded video.
    const bool lives = config != nullptr && config->LivesEnabled();
    Show(RetryRewardedVideo, !lives);
    Show(RetryParent, lives);
    Show(FailedLabel, true);
    Show(CoinParent, true);
    Show(Smiley, true);
    if (engine::Image* frame = Frame.Get(gameObject()); frame != nullptr && Failed) frame->SetSprite(Failed);
}

void ChallengeGroupButtonView::OnPointerDown(engine::PointerEventData&) {
    GameEntity* challenge = _activeChallenge.Get();
    if (challenge != nullptr && ChallengeList::StateOf(*challenge) != ChallengeState::Unavailable &&
        Affordable(*challenge))
        SetColor(ButtonActiveClick);
}

void ChallengeGroupButtonView::OnPointerUp(engine::PointerEventData&) {
    GameEntity* challenge = _activeChallenge.Get();
    // The same test as on pressing keeps an unavailable challenge, or a new one that costs too
    // much, from turning active on release.
    if (challenge != nullptr && ChallengeList::StateOf(*challenge) != ChallengeState::Unavailable &&
        Affordable(*challenge))
        SetColor(ButtonActive);
}

void ChallengeGroupButtonView::OnPointerClick(engine::PointerEventData&) {
    GameEntity* challenge = _activeChallenge.Get();
    if (challenge == nullptr) return;
    Contexts& contexts = Contexts::sharedInstance();
    // Set for every click on a present challenge, including the states below that do nothing else.
    contexts.game->hasChallengeGroupUsedButton(true);
    const int number = challenge->challengeLevel().Value;
    switch (ChallengeList::StateOf(*challenge)) {
    case ChallengeState::Available:
        // Only the unlock request is raised here; this view takes no coins itself. If the state
        // changes later, Update notices and redraws.
        challenge->isChallengeUnlock(true);
        SetupButton(CurrentDifficulty());
        return;
    case ChallengeState::Unlocked: ChallengeStarter::Play(contexts, number); return;
    case ChallengeState::Failed: ChallengeStarter::PlayPaid(contexts, number, "challenge_retry"); return;
    case ChallengeState::Unavailable:
    case ChallengeState::Completed: return;
    }
}

}  // namespace corvane
