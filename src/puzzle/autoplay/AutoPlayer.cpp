#include "puzzle/autoplay/AutoPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/BoardText.hpp"
#include "level/currency/BonusCurrencyView.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "puzzle/popups/QorLevelCompleteCurrencyPopupView.hpp"
#include "puzzle/skins/LevelCompleteSkinPopupView.hpp"
#include "puzzle/skins/SkinProgressView.hpp"
#include "puzzle/selector/LevelSelectorView.hpp"
#include "services/config/IQorConfig.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane {

namespace {

// A round that is not spreading and has moves left after the last tap has nothing more coming.
constexpr double UnfinishedAfterSeconds = 1.0;
// Spent moves should start the spreading 0.3 s after the last tap; this long without it means it never will.
constexpr double NoSpreadAfterSeconds = 3.0;
// Spreading steps in a row that claim nothing while empty cells remain.
constexpr int StuckAfterSteps = 3;

float DurationOf(GameContext& game) {
    if (!game.hasCurrentLevelMetaData() || !game.currentLevelMetaData().Data) return 0.0f;
    return game.currentLevelMetaData().Data->Duration;
}

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

AutoPlayer::AutoPlayer(Options options) : _options(std::move(options)) {}

LevelEndPopupView* AutoPlayer::AnsweringPopup() {
    for (LevelEndPopupView* popup : engine::GameObject::FindObjectsOfType<LevelEndPopupView>()) {
        if (popup->LinkedEntity() == nullptr || popup->continuePending()) continue;
        UiButton* button = popup->ContinueButton.Get(popup->gameObject());
        // Interactable, listened to (the popup has settled on top) and enabled along its element chain.
        if (Pressable(button)) return popup;
    }
    return nullptr;
}

bool AutoPlayer::AllPlayed() const {
    return _options.maxLevels >= 0 && static_cast<int>(_results.size()) >= _options.maxLevels;
}

bool AutoPlayer::Press(const UiButton& button) {
    // The button's centre on the overlay canvas is its screen position.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button.transform());
    if (rect == nullptr) return false;
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 at((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    engine::PointerInput::InjectDown(at);
    engine::PointerInput::InjectUp(at);
    return true;
}

bool AutoPlayer::TakeBonusOffer(Contexts& contexts, LevelEndPopupView& popup) {
    auto* currencyPopup = dynamic_cast<LevelCompleteCurrencyPopupView*>(&popup);
    BonusCurrencyView* block =
        currencyPopup != nullptr ? currencyPopup->CurrencyReward.Get(popup.gameObject()) : nullptr;
    if (block == nullptr) return false;
    // While the offer's video runs, Continue waits for its outcome.
    if (block->AwaitingVideo()) return true;
    UiButton* offer = block->OfferButton();
    if (_bonusPressed || offer == nullptr || !contexts.app->isRewardedVideoAvailable()) return false;
    if (!Press(*offer)) return false;
    _bonusPressed = true;
    _pressedFrame = engine::Time::frameCount();
    if (_options.onPress) _options.onPress(offer->gameObject().name(), popup.name());
    return true;
}

bool AutoPlayer::Pressable(const UiButton* button) {
    return button != nullptr && button->isActiveAndEnabled() && button->IsInteractable && button->HasClickListeners() &&
           button->RespondsToInteraction();
}

bool AutoPlayer::AnswerSkinOffer() {
    for (LevelCompleteSkinPopupView* popup : engine::GameObject::FindObjectsOfType<LevelCompleteSkinPopupView>()) {
        SkinProgressView* bar = popup->SkinProgress.Get(popup->gameObject());
        if (popup->LinkedEntity() == nullptr || bar == nullptr || !bar->OffersSkin()) continue;
        UiButton* take = bar->GetSkinButton.Get(bar->gameObject());
        UiButton* decline = bar->LoseSkinButton.Get(bar->gameObject());
        // The skin goes for a video first; when that video fails (the buttons come back), it is declined, so
        // that a full bar never holds the run up.
        const bool taken = _skinTakeFrame >= 0;
        UiButton* button = !taken ? take : decline;
        if (taken && engine::Time::frameCount() - _skinTakeFrame <= PressRetryFrames) return true;
        if (!Pressable(button) || !Press(*button)) return true;
        if (!taken) _skinTakeFrame = engine::Time::frameCount();
        if (_options.onPress) _options.onPress(button->gameObject().name(), popup->name());
        return true;
    }
    return false;
}

void AutoPlayer::PressContinue(Contexts& contexts) {
    if (AnswerSkinOffer()) return;
    LevelEndPopupView* popup = AnsweringPopup();
    if (popup == nullptr) return;
    // On an offer level with a video ready, the bonus goes first.
    if (TakeBonusOffer(contexts, *popup)) return;
    UiButton* button = popup->ContinueButton.Get(popup->gameObject());
    if (!Press(*button)) return;
    _bonusPressed = false;
    _skinTakeFrame = -1;
    _pressedFrame = engine::Time::frameCount();
    _settleFrames = 0;
    if (_options.onPress) _options.onPress(button->gameObject().name(), popup->name());
    _state = State::Continuing;
}

void AutoPlayer::Continuing(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (game.isLevelComplete() || game.isLevelFailed()) {
        // A press that reached nothing (the popup was still moving) is made again.
        if (engine::Time::frameCount() - _pressedFrame > PressRetryFrames && AnsweringPopup() != nullptr)
            _state = State::PressContinue;
        return;
    }
    // The next level has been asked for and the level's end is over. The last one waits a few frames more,
    // so that the systems have stored its progress before the run ends.
    if (!AllPlayed()) {
        _state = State::WaitBoard;
    } else if (++_settleFrames >= SettleFrames) {
        _state = State::Done;
    }
}

void AutoPlayer::StartBonusLevel(int bonusIndex) {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    game.ReplaceQorLevelType(std::string(LevelService::BonusType));
    game.ReplaceStartLevel(bonusIndex);
    game.ReplaceQorBonusLevelIndex(bonusIndex);
    contexts.gameState->isStartRound(true);
}

int AutoPlayer::BonusToPlay(Contexts& contexts) {
    if (!contexts.config->hasQorConfig()) return -1;
    const IQorConfig& config = *contexts.config->qor();
    for (const Qor::LevelSelectorView::Item& item : Qor::LevelSelectorView::Layout(
             static_cast<int>(config.LevelTextures().size()), static_cast<int>(config.BonusTextures().size())))
        if (item.bonus && LevelService::HasUnlockedBonusLevel(item.level) &&
            LevelService::GetStarsForBonusLevel(item.level) == 0)
            return item.level;
    return -1;
}

void AutoPlayer::PressSelector(Contexts& contexts) {
    if (AnswerSkinOffer()) return;
    LevelEndPopupView* popup = AnsweringPopup();
    if (popup == nullptr) return;
    engine::Transform* found = popup->transform().Find("Panel/SelectorButton");
    UiButtonBase* button = found != nullptr ? found->gameObject().GetComponent<UiButtonBase>() : nullptr;
    const std::optional<engine::Vector2> centre = button != nullptr && button->RespondsToInteraction()
                                                      ? UiScreenPoint::Centre(button->gameObject())
                                                      : std::nullopt;
    if (!centre) {
        // A popup without the button (a lost level's) goes on through its Continue.
        _state = State::PressContinue;
        return;
    }
    UiScreenPoint::Tap(*centre);
    _bonusToPick = BonusToPlay(contexts);
    _pressedFrame = engine::Time::frameCount();
    if (_options.onPress) _options.onPress(button->gameObject().name(), popup->name());
    _state = State::PickBonus;
}

void AutoPlayer::PickBonus(Contexts& contexts) {
    auto* selector = engine::GameObject::FindObjectOfType<Qor::LevelSelectorView>();
    // The selector takes presses once it has slid in and settled on its first position.
    if (selector == nullptr || !selector->isCellCreated() || selector->LinkedEntity() == nullptr ||
        selector->scrollRect() == nullptr || selector->scrollRect()->isScrollingToCell()) {
        if (selector == nullptr && engine::Time::frameCount() - _pressedFrame > PressRetryFrames)
            _state = State::PressSelector;  // the press reached nothing
        return;
    }
    engine::LoopScrollRect& list = *selector->scrollRect();
    int position = -1;
    const std::vector<GameEntity*>& items = selector->itemEntities();
    for (std::size_t p = 0; p < items.size(); ++p)
        if (items[p]->isQorLevelItemBonus() && items[p]->qorLevelItemLevel().Value == _bonusToPick)
            position = static_cast<int>(p);
    if (position < 0) return;
    // A person scrolls the item into view, then taps it.
    list.ScrollToCell(position, 0.0f);
    engine::GameObject* cell = list.CellFor(position);
    const std::optional<engine::Vector2> centre =
        cell != nullptr ? UiScreenPoint::Centre(*cell) : std::optional<engine::Vector2>();
    if (!centre) return;
    UiScreenPoint::Tap(*centre);
    _pressedFrame = engine::Time::frameCount();
    if (_options.onPress) _options.onPress("Bonus " + std::to_string(_bonusToPick + 1), selector->gameObject().name());
    (void)contexts;
    _state = State::PickedBonus;
}

void AutoPlayer::PickedBonus(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (game.isLevelComplete() || game.isLevelFailed()) {
        if (engine::Time::frameCount() - _pressedFrame > PressRetryFrames) _state = State::PickBonus;
        return;
    }
    _state = State::WaitBoard;
}

bool AutoPlayer::Tap(Contexts& contexts, engine::Vector2Int cell) {
    GameContext& game = *contexts.game;
    if (!game.hasCamera() || game.camera().Value == nullptr) return false;
    const engine::Vector3 screen = game.camera().Value->WorldToScreenPoint(
        engine::Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f));
    const engine::Vector2 at(screen.x, screen.y);
    engine::PointerInput::InjectDown(at);
    engine::PointerInput::InjectUp(at);
    return true;
}

void AutoPlayer::Update() {
    if (_options.maxLevels == 0) _state = State::Done;
    Contexts& contexts = Contexts::sharedInstance();
    switch (_state) {
    case State::Starting: Starting(contexts); break;
    case State::WaitBoard: WaitBoard(contexts); break;
    case State::Tapping: Tapping(contexts); break;
    case State::WaitResult: WaitResult(contexts); break;
    case State::Continue:
        // One frame after the result, so that the level systems have handled the level's end before the next
        // request cleans it up.
        if (_options.continueWith && !AllPlayed() && _options.continueWith(_results.back())) {
            if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllPopups();
            _state = State::WaitBoard;
            break;
        }
        if (_options.continueWith && AllPlayed()) {
            _state = State::Done;
            break;
        }
        if (_options.bonusThroughSelector && !AllPlayed() && _results.back().won() && BonusToPlay(contexts) >= 0) {
            _state = State::PressSelector;
            break;
        }
        // The popup's Continue, pressed as a person presses it; the last result's too, so that its progress
        // is made before the player is done.
        _state = State::PressContinue;
        break;
    case State::PressContinue: PressContinue(contexts); break;
    case State::Continuing: Continuing(contexts); break;
    case State::PressSelector: PressSelector(contexts); break;
    case State::PickBonus: PickBonus(contexts); break;
    case State::PickedBonus: PickedBonus(contexts); break;
    case State::Done: break;
    }
}

void AutoPlayer::Starting(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (contexts.app->activeGameEntity() == nullptr || !game.hasLevelProvider() || !contexts.config->hasQorConfig() ||
        !game.hasTotalLevels() || !game.hasCurrentLevel())
        return;
    if (_options.level) {
        // The given image becomes the only level; the board the game opened with is replaced at once.
        auto* config = dynamic_cast<ScriptableQorConfig*>(contexts.config->qor());
        if (config == nullptr) throw std::logic_error("AutoPlayer: the puzzle configuration cannot take a level image");
        config->SetLevelTextures({_options.level});
        game.levelProvider().Value->Initialize();
        _boardStart = game.totalLevels().Value;
        LevelService::StartLevel(0);
    }
    _state = State::WaitBoard;
}

bool AutoPlayer::PressPlayOnMenu(Contexts& contexts) {
    if (ModalService::Instance == nullptr) return false;
    GameEntity* menu = ModalService::Instance->GetScreenEntity<MainMenuView>();
    // A closed menu still on screen (sliding away) covers the board until it is gone.
    if (menu == nullptr) return engine::GameObject::FindObjectOfType<MainMenuView>() != nullptr;
    auto* view = menu->hasView() ? dynamic_cast<MainMenuView*>(menu->view().Value) : nullptr;
    UiButtonBase* play = view ? view->PlayButton.Get(view->gameObject()) : nullptr;
    // A finger presses Play once the menu is fully shown (its button listens), at the button's centre.
    if (!contexts.gameState->isStartRound() && play && play->RespondsToInteraction() &&
        engine::Time::frameCount() - _playPressedFrame > PlayPressInterval) {
        if (const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(play->gameObject())) {
            UiScreenPoint::Tap(*centre);
            _playPressedFrame = engine::Time::frameCount();
        }
    }
    return true;
}

bool AutoPlayer::BoardReady(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (!game.hasCurrentLevel() || !game.hasQorPlayerMoves() || !game.hasCamera() || game.camera().Value == nullptr)
        return false;
    const auto& cells = game.GetGroup(GameMatcher::QorGridCell()).GetEntities();
    if (cells.empty()) return false;
    for (GameEntity* cell : cells)
        if (!cell->hasView()) return false;
    return true;
}

void AutoPlayer::WaitBoard(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (!game.hasTotalLevels()) return;
    if (game.totalLevels().Value != _boardStart) {
        // A level start was served: the attempt's play time counts from here.
        _boardStart = game.totalLevels().Value;
        _boardSeen = true;
        _readyFrames = 0;
        _durationAtStart = DurationOf(game);
    }
    if (!_boardSeen) return;
    // Play starts from the main menu; nothing is tapped while a screen covers the board.
    // A level popup still fading out keeps the board covered too.
    if (PressPlayOnMenu(contexts) || contexts.gameState->isPause() ||
        (ModalService::Instance != nullptr && ModalService::Instance->HasAnyModalUi()) ||
        !engine::GameObject::FindObjectsOfType<LevelEndPopupView>().empty()) {
        _readyFrames = 0;
        return;
    }
    if (!BoardReady(contexts)) {
        _readyFrames = 0;
        return;
    }
    // The views place themselves when they link; one more frame and every cell stands where it is drawn.
    if (++_readyFrames < 2) return;
    _readyFrames = 0;
    _boardSeen = false;

    _current = LevelResult{};
    _current.type = game.hasQorLevelType() ? game.qorLevelType().Value : std::string(LevelService::NormalType);
    _current.contentLevel = game.currentLevel().Value;
    if (_current.type == LevelService::BonusType) {
        _current.level = (game.hasQorBonusLevelIndex() ? game.qorBonusLevelIndex().Value : _current.contentLevel) + 1;
    } else {
        _current.level =
            (game.hasCurrentLevelMetaData() ? game.currentLevelMetaData().Level : _current.contentLevel) + 1;
    }
    PlanTaps(contexts);
    _nextTap = 0;
    _tapsMade = 0;
    _checkLastTap = false;
    _state = State::Tapping;
}

void AutoPlayer::PlanTaps(Contexts& contexts) {
    GameContext& game = *contexts.game;
    _plan.clear();
    if (_options.taps) {
        _plan = *_options.taps;
        return;
    }
    if (game.hasQorTutorialDrag()) {
        for (const engine::Vector2& p : game.qorTutorialDrag().Value)
            _plan.emplace_back(RoundHalfEven(p.x), RoundHalfEven(p.y));
    }
    std::vector<engine::Vector2Int> empty;
    for (GameEntity* cell : game.GetGroup(GameMatcher::QorGridCell()).GetEntities())
        if (!cell->hasQorOccupation()) empty.push_back(cell->qorGridCell().Value);
    std::sort(empty.begin(), empty.end(),
              [](engine::Vector2Int a, engine::Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const engine::Vector2Int& p : empty)
        if (std::find(_plan.begin(), _plan.end(), p) == _plan.end()) _plan.push_back(p);
}

void AutoPlayer::Tapping(Contexts& contexts) {
    GameContext& game = *contexts.game;
    const int moves = game.hasQorPlayerMoves() ? game.qorPlayerMoves().Value : 0;
    if (_checkLastTap) {
        _checkLastTap = false;
        GameEntity* cell = game.GetEntityWithQorGridCell(_lastTap);
        if (moves == _movesBeforeTap && moves > 0 && cell != nullptr && !cell->hasQorOccupation())
            engine::Console::LogWarning(std::string("AutoPlayer: the tap at ") + std::to_string(_lastTap.x) + "," +
                                        std::to_string(_lastTap.y) + " did not reach its cell");
    }
    // Strategy taps skip cells that are no longer empty; given taps are all made, as a person would make them.
    while (!_options.taps && _nextTap < _plan.size() && moves > 0) {
        GameEntity* cell = game.GetEntityWithQorGridCell(_plan[_nextTap]);
        if (cell != nullptr && !cell->hasQorOccupation()) break;
        ++_nextTap;
    }
    if (_nextTap >= _plan.size() || (moves <= 0 && !_options.taps)) {
        _state = State::WaitResult;
        _idleSince = engine::Time::time();
        _progressFlips = game.hasQorFlipCount() ? game.qorFlipCount().Value : 0;
        _emptyAtProgress = -1;
        return;
    }
    const double now = engine::Time::time();
    if (_tapsMade > 0 && now - _lastTapAt < _options.tapInterval) return;
    if (!Tap(contexts, _plan[_nextTap])) return;
    _lastTap = _plan[_nextTap++];
    _movesBeforeTap = moves;
    _lastTapAt = now;
    ++_tapsMade;
    _checkLastTap = true;
}

int AutoPlayer::EmptyCells(Contexts& contexts) {
    int empty = 0;
    for (GameEntity* cell : contexts.game->GetGroup(GameMatcher::QorGridCell()).GetEntities())
        if (!cell->hasQorOccupation()) ++empty;
    return empty;
}

void AutoPlayer::WaitResult(Contexts& contexts) {
    GameContext& game = *contexts.game;
    if (game.isLevelComplete() || game.isLevelFailed()) {
        Report(contexts, game.isLevelComplete() ? "won" : "lost");
        return;
    }
    if (game.isQorRoundFinished()) return;  // the result follows the sweep over the board
    const double now = engine::Time::time();
    if (contexts.gameState->isQorSpread()) {
        _idleSince = now;
        const int flips = game.hasQorFlipCount() ? game.qorFlipCount().Value : 0;
        if (flips == _progressFlips && _emptyAtProgress >= 0) return;
        const int empty = EmptyCells(contexts);
        if (empty != _emptyAtProgress) {
            _emptyAtProgress = empty;
            _progressFlips = flips;
        } else if (empty > 0 && flips - _progressFlips >= StuckAfterSteps) {
            Report(contexts, "stuck");
        }
        return;
    }
    const int moves = game.hasQorPlayerMoves() ? game.qorPlayerMoves().Value : 0;
    if (moves > 0 && now - _idleSince > UnfinishedAfterSeconds) {
        Report(contexts, "unfinished");
    } else if (moves <= 0 && now - _idleSince > NoSpreadAfterSeconds) {
        Report(contexts, "stuck");
    }
}

void AutoPlayer::Report(Contexts& contexts, const std::string& outcome) {
    GameContext& game = *contexts.game;
    LevelResult result = _current;
    result.result = outcome;
    result.taps = _tapsMade;
    result.seconds = DurationOf(game) - _durationAtStart;
    if (GameEntity* sign = game.GetEntityWithQorFinishSign(0)) result.share = sign->qorFinishSign().percent;
    for (GameEntity* sign : game.GetGroup(GameMatcher::QorFinishSign()).GetEntities())
        if (sign->qorFinishSign().winner) result.winner = sign->qorFinishSign().Player;
    if (result.finished() && game.hasQorRequiredCoverageForStars()) {
        const int coverage = RoundHalfEven(result.share * 100.0f);
        for (const int required : game.qorRequiredCoverageForStars().Value)
            if (required <= coverage) ++result.stars;
    }
    result.board = BoardText::Format(game);
    _results.push_back(std::move(result));
    if (_options.onResult) _options.onResult(_results.back());
    if (_results.back().finished()) {
        _state = State::Continue;
    } else {
        _failed = true;
        _state = State::Done;
    }
}

}  // namespace corvane
