/*
 * Plays a list of challenges one after another by sending the taps a player would make, as a state
 * machine that Update moves on frame by frame. Begin either starts a challenge directly or sends
 * it through the challenges screen; StartRun then fixes the plan of taps, and the machine waits
 * for the board. For each tap Pick selects the colour and TapCell taps the cell, once no cell is
 * spreading. Finish gathers the result, which Report hands out, after the popup in the case of a
 * win. A win leads on to the next challenge, while a loss or a skip ends the whole run. All states
 * share _waitFrames, which holds the machine still.
 */
#include "puzzle/challenges/ChallengeAutoPlayer.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "level/LevelMetaData.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/AutoPlayer.hpp"
#include "puzzle/autoplay/BoardText.hpp"
#include "puzzle/challenges/ChallengeList.hpp"
#include "puzzle/challenges/ChallengePopups.hpp"
#include "puzzle/challenges/ChallengeScreenView.hpp"
#include "puzzle/challenges/GroupChallengeUiView.hpp"
#include "puzzle/challenges/qor/ColorSelection.hpp"
#include "puzzle/challenges/qor/ColorSelector.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/bottombar/BottomUiButton.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane {

namespace {

// Frames after a tap before the board is looked at again: the tap lands in the next frame's input and the
// cells learn of their new colours in that frame's event pass.
constexpr int FramesAfterTap = 2;
// Frames the player waits for a result once its moves are spent, or for a board that does not come.
constexpr int PatienceFrames = 1200;

int Balance() {
    const IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet != nullptr ? wallet->GetBalance("GC") : 0;
}

// Returns 0 when the level has no data, so the difference Finish takes between two readings can
// still be formed.
float DurationOf(GameContext& game) {
    if (!game.hasCurrentLevelMetaData() || !game.currentLevelMetaData().Data) return 0.0f;
    return game.currentLevelMetaData().Data->Duration;
}

}  // namespace

std::string ChallengeResult::Line() const {
    // Formatted by hand because std::to_string would print six decimals. Challenges count from 0
    // inside and from 1 in texts, so challenge 0 prints as "level 1".
    char seconds_[32];
    std::snprintf(seconds_, sizeof seconds_, "%.2f", static_cast<double>(seconds));
    return "level " + std::to_string(challenge + 1) + ", Challenge: " + (won ? "won" : "lost") + ", " +
           std::to_string(movesLeft) + " moves left, " + seconds_ + " s";
}

ChallengeAutoPlayer::ChallengeAutoPlayer(Options options) : _options(std::move(options)) {}

// Press and release go to the same point, which makes them a click. True means that the tap was
// sent, not that something was hit; without a camera nothing is sent.
bool ChallengeAutoPlayer::TapWorld(Contexts& contexts, engine::Vector3 world) {
    GameContext& game = *contexts.game;
    if (!game.hasCamera() || game.camera().Value == nullptr) return false;
    const engine::Vector3 screen = game.camera().Value->WorldToScreenPoint(world);
    const engine::Vector2 at(screen.x, screen.y);
    engine::PointerInput::InjectDown(at);
    engine::PointerInput::InjectUp(at);
    return true;
}

// Collects what Begin and the later states rely on without asking again, such as the camera and
// the challenge states. Challenge 0 stands for the whole list here: once it has its state, the
// challenges are taken as loaded.
bool ChallengeAutoPlayer::Ready(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    if (contexts.app->activeGameEntity() == nullptr || !game.hasLevelProvider() || !game.hasChallengeCount() ||
        !game.hasCamera() || ModalService::Instance == nullptr || !game.hasCurrentLevel())
        return false;
    GameEntity* first = game.GetEntityWithChallengeLevel(0, ChallengeDifficulty::Normal);
    return first != nullptr && first->hasChallengeState();
}

void ChallengeAutoPlayer::Update() {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    // A value of 2 makes the next two updates return here, and the third one acts.
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    switch (_state) {
    case State::Waiting:
        // An empty list ends here on the first update that gets this far.
        if (_index >= _options.challenges.size()) {
            _state = State::Done;
            return;
        }
        if ((_options.canStart && !_options.canStart()) || !Ready(contexts)) return;
        Begin(contexts);
        return;
    case State::Screen: ThroughScreen(contexts); return;
    case State::Unlocking: {
        GameEntity* challenge =
            game.GetEntityWithChallengeLevel(_options.challenges[_index], ChallengeDifficulty::Normal);
        if (challenge != nullptr && challenge->challengeState().Value == ChallengeState::Unlocked) {
            _state = State::Starting;
            return;
        }
        if (_options.onSkip)
            _options.onSkip("challenge " + std::to_string(_options.challenges[_index] + 1) + " cannot be unlocked: " +
                            std::to_string(challenge ? challenge->challengeCosts().Value : 0) + " coins needed, " +
                            std::to_string(Balance()) + " held");
        _state = State::Done;
        return;
    }
    case State::Starting: {
        const int number = _options.challenges[_index];
        // Open modals are closed first, since BoardReady refuses the board while a ModalUiScreen
        // exists.
        if (ModalService::Instance != nullptr) {
            ModalService::Instance->CloseAllPopups();
            ModalService::Instance->CloseAllScreens();
        }
        // Comes before the start request, so the balance is read and the state is set before the
        // game can react to it.
        StartRun(number);
        game.CreateEntity()->AddStartChallenge(number);
        return;
    }
    case State::WaitBoard:
        if (!BoardReady(contexts)) return;
        // The reading at the moment the board can be played; Finish subtracts it, so time counted
        // before that is not part of the result.
        _durationAtStart = DurationOf(game);
        _state = State::Picking;
        return;
    case State::Picking:
        // A round that ends early drops the taps still left in the plan. An empty plan goes
        // straight to waiting for the result.
        if (game.isLevelComplete() || game.isLevelFailed() || _nextTap >= _plan.size()) {
            _state = State::WaitResult;
            return;
        }
        // Stricter than the cells themselves, which refuse taps only while two colours spread:
        // here the next tap waits until every cell has come to rest.
        if (Spreading(contexts)) return;
        Pick(contexts);
        return;
    case State::Tapping: TapCell(contexts); return;
    case State::WaitResult:
        // Patience is used up only in frames where nothing spreads and the round is not marked as
        // finished. After 1200 such frames the next one counts the challenge as lost.
        if (game.isLevelComplete()) {
            Finish(contexts, true);
        } else if (game.isLevelFailed()) {
            Finish(contexts, false);
        } else if (!Spreading(contexts) && !game.isQorRoundFinished() && ++_patience > PatienceFrames) {
            Finish(contexts, false);
        }
        return;
    case State::Popup: Popup(contexts); return;
    case State::Done: return;
    }
}

// Chooses the way into the challenge. With unlockWithCoins the run goes through the screen, and an
// unavailable challenge ends it with a reason. Without that option a locked challenge is simply
// set to unlocked and started.
void ChallengeAutoPlayer::Begin(Contexts& contexts) {
    GameContext& game = *contexts.game;
    const int number = _options.challenges[_index];
    GameEntity* challenge = game.GetEntityWithChallengeLevel(number, ChallengeDifficulty::Normal);
    if (challenge == nullptr) {
        if (_options.onSkip) _options.onSkip("challenge " + std::to_string(number + 1) + " does not exist");
        _state = State::Done;
        return;
    }
    if (_options.image && _index == 0) {
        // The given image becomes the first challenge, with its own moves.
        auto* config = dynamic_cast<ScriptableQorConfig*>(contexts.config->qor());
        // The cast gives null for another kind of configuration as well as for none at all; in
        // both cases there is nowhere to put the image.
        if (config == nullptr)
            throw std::logic_error("ChallengeAutoPlayer: the puzzle configuration cannot take a challenge image");
        config->SetChallengeTextures({_options.image});
        // The moves are read with the same configuration the board uses, so image and move count
        // fit together.
        challenge->ReplaceChallengeMoves(LevelImage::ReadChallenge(*_options.image, *config).moves);
    }
    _patience = 0;
    const ChallengeState state = challenge->challengeState().Value;
    if (_options.unlockWithCoins && state != ChallengeState::Unavailable) {
        // Both belong to one walk through the screen, so they start afresh for each challenge.
        _screenPresses = 0;
        _listPlaced = false;
        _state = State::Screen;
        return;
    }
    if (_options.unlockWithCoins && state == ChallengeState::Unavailable) {
        if (_options.onSkip)
            _options.onSkip("challenge " + std::to_string(number + 1) + " is not available before level " +
                            std::to_string(challenge->challengeUnlockLevel().Value));
        _state = State::Done;
        return;
    }
    // Failed and completed challenges keep their state on this way, because no screen button has
    // to be pressed for them.
    if (state == ChallengeState::Unavailable || state == ChallengeState::Available)
        challenge->ReplaceChallengeState(ChallengeState::Unlocked);
    _state = State::Starting;
}

// Given taps take precedence over the solution callback, and with neither the plan is empty. The
// callback gets the number counted from 0. On the way through the screen this runs after any
// unlocking, so the coins of the result are measured from there.
void ChallengeAutoPlayer::StartRun(int number) {
    _plan =
        _options.taps ? *_options.taps : (_options.solution ? _options.solution(number) : std::vector<ChallengeTap>());
    _nextTap = 0;
    _balanceAtStart = Balance();
    _state = State::WaitBoard;
}

namespace {

// The active object of that name below `root` (or anywhere without a root), or null.
engine::GameObject* Named(const std::string& name, const engine::GameObject* root = nullptr) {
    if (root == nullptr) return engine::GameObject::Find(name);
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>())
        if (t->gameObject().name() == name && t->gameObject().activeInHierarchy()) return &t->gameObject();
    return nullptr;
}

// Taps the centre of a button that can be pressed now; false when it cannot.
bool Press(engine::GameObject* object) {
    if (object == nullptr) return false;
    // An object without a button component is tapped too; only a button that does not respond is
    // refused.
    if (auto* button = object->GetComponent<UiButtonBase>(); button != nullptr && !button->RespondsToInteraction())
        return false;
    const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(*object);
    if (!centre) return false;
    UiScreenPoint::Tap(*centre);
    return true;
}

}  // namespace

// Takes one step per call and then waits: clear the modals, open the challenges, find the
// challenge's element, press Unlock, press Play. Each call looks at the screen anew, so a step
// that had no effect is tried again until MostScreenPresses is passed.
void ChallengeAutoPlayer::ThroughScreen(Contexts& contexts) {
    // Frames a screen takes to slide in, or a group to list its challenges and scroll to them.
    constexpr int ScreenFrames = 45;
    const int number = _options.challenges[_index];
    GameEntity* challenge = contexts.game->GetEntityWithChallengeLevel(number, ChallengeDifficulty::Normal);
    const auto skip = [this, challenge, number](const std::string& why) {
        if (_options.onSkip)
            _options.onSkip("challenge " + std::to_string(number + 1) + " cannot be unlocked: " + why +
                            (challenge != nullptr ? ", " + std::to_string(challenge->challengeCosts().Value) +
                                                        " coins needed, " + std::to_string(Balance()) + " held"
                                                  : std::string()));
        _state = State::Done;
    };
    // Raised on every call. Steps that merely wait for the interface take their count back, so
    // that slow animations do not use up the limit.
    if (challenge == nullptr || ++_screenPresses > MostScreenPresses) {
        skip("the challenges screen does not offer it");
        return;
    }
    // The default for every way out below; shorter waits overwrite it. After Play has been pressed
    // it also delays the first look at the board.
    _waitFrames = ScreenFrames;
    // The grouped screen comes first and the list is sought only without it, so past the next
    // check exactly one of the two pointers is set.
    auto* screen = engine::GameObject::FindObjectOfType<GroupChallengeUiView>();
    auto* list = screen == nullptr ? engine::GameObject::FindObjectOfType<ChallengeScreenView>() : nullptr;
    if (screen == nullptr && list == nullptr) {
        // Screens and popups over the board (the main menu, a result) first go, then the HUD's button opens the
        // challenges.
        if (engine::GameObject::FindObjectOfType<ModalUiScreen>() != nullptr ||
            engine::GameObject::FindObjectOfType<ModalUiPopup>() != nullptr) {
            --_screenPresses;
            if (ModalService::Instance != nullptr) {
                ModalService::Instance->CloseAllPopups();
                ModalService::Instance->CloseAllScreens();
            }
            contexts.gameState->isPause(false);
            return;
        }
        Press(Named("ChallengeButton"));
        return;
    }
    engine::GameObject* element = nullptr;
    if (list != nullptr) {
        element = ListCell(*list, number);
        // A null here means either not yet or never; ListCell has already set the counters that
        // tell the two apart.
        if (element == nullptr) return;
    } else {
        element = Named("Challenge" + std::to_string(number + 1), &screen->gameObject());
    }
    // Reached only with the grouped screen, as the list case has returned above, so screen is not
    // null here.
    if (element == nullptr) {
        const IChallengeConfig* config = ChallengeList::Config(contexts);
        // At least 1, because it divides below. With 10 challenges to a group, number 23 gives 23
        // / 10 + 1 = 3 and the button "Group3".
        const int size = config != nullptr ? std::max(1, config->ChallengeDivisionSize()) : 1;
        // The open group does not show the challenge, so it is left first; the next call then
        // finds no group open and presses the right one.
        if (screen->activeGroup() != -1)
            screen->OnBackButtonClicked(*screen->BackButton.Get(screen->gameObject()));
        else
            Press(Named("Group" + std::to_string(number / size + 1), &screen->gameObject()));
        return;
    }
    switch (challenge->challengeState().Value) {
    case ChallengeState::Available:
        // The new state is not assumed: after 5 frames the challenge is looked at again, and Play
        // follows once it is unlocked.
        if (!Press(Named("UnlockButton", element))) skip("Unlock cannot be pressed");
        _waitFrames = 5;
        return;
    case ChallengeState::Unlocked:
        if (Press(Named("PlayButton", element))) {
            // The Play button itself asks the game to start, so the Starting state with its own
            // start request is passed over.
            StartRun(number);
            return;
        }
        skip("Play cannot be pressed");
        return;
    default:
        // A failed or completed challenge is played as unlocked (its retry would take a life).
        challenge->ReplaceChallengeState(ChallengeState::Unlocked);
        _waitFrames = 2;
        return;
    }
}

// Finds the list's cell for a challenge, or null while it has to be waited for. When it cannot be
// shown at all, _screenPresses is set to its limit, so the next ThroughScreen call goes over it
// and gives up with a message.
engine::GameObject* ChallengeAutoPlayer::ListCell(ChallengeScreenView& screen, int number) {
    engine::LoopScrollRect* rect = screen.scrollRect();
    const int index = screen.IndexOf(number);
    if (rect == nullptr || index < 0) {
        _waitFrames = 0;
        _screenPresses = MostScreenPresses;
        return nullptr;
    }
    // The screen's first show and its scroll end first; then a cell not wholly in view is brought there, as a
    // person drags the list.
    if (!screen.cellsCreated() || rect->isScrollingToCell()) {
        // Waiting for the list is no attempt, so the count is taken back.
        --_screenPresses;
        _waitFrames = 2;
        return nullptr;
    }
    const engine::RectTransform* view = rect->viewport();
    // The cell's left edge in the list. With padding 20, cells 300 wide, spacing 10 and index 4 it
    // is 20 + 4 * 310 = 1260; scrolled by 1000 in a view 500 wide, the right edge at 1560 lies
    // past 1500, so the list is scrolled.
    const float start = rect->padding + static_cast<float>(index) * (rect->cellSize.x + rect->spacing.x);
    const float shown = rect->scrolledDistance();
    if (view == nullptr || start < shown || start + rect->cellSize.x > shown + view->rect().width) {
        if (_listPlaced) {
            // Brought there once already: the list cannot show it whole.
            _screenPresses = MostScreenPresses;
            return nullptr;
        }
        // Allows one scroll per challenge. Without it a cell wider than the view would be scrolled
        // to again and again.
        _listPlaced = true;
        rect->ScrollToCell(index, 0.0f);
        _waitFrames = 2;
        return nullptr;
    }
    return rect->CellFor(index);
}

// True once this challenge's board can take taps. Level type, number and remaining moves are
// compared first, so a board of another level still standing is not taken for it.
bool ChallengeAutoPlayer::BoardReady(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    if (!game.hasLevelType() || game.levelType().Value != "Challenge" || !game.hasCurrentLevel() ||
        game.currentLevel().Value != _options.challenges[_index] || !game.hasChallengeRemainingMoves())
        return false;
    const auto& cells = game.GetGroup(GameMatcher::QorGridCell()).GetEntities();
    if (cells.empty()) return false;
    // A cell without a view has nothing to be tapped yet; destroyed cells are passed over, as they
    // need none.
    for (GameEntity* cell : cells)
        if (!cell->isDestroyed() && !cell->hasView()) return false;
    // A screen still sliding away lies over the board and would take the taps, as it would a person's; so do
    // the level bar's buttons while the bar fades out (it can show under the list screen, which the game's
    // interface does not count as a modal).
    if (engine::GameObject::FindObjectOfType<ModalUiScreen>() != nullptr ||
        engine::GameObject::FindObjectOfType<BottomUiButton>() != nullptr)
        return false;
    const auto* palette = engine::GameObject::FindObjectOfType<Qor::ColorSelector>();
    // Pick looks for its colour among the swatches, so an empty palette means the board is not
    // ready.
    return palette != nullptr && !palette->swatches().empty();
}

// Reads the flag that CellView raises when it learns of a colour and lowers when its animation has
// ended.
bool ChallengeAutoPlayer::Spreading(Contexts& contexts) const {
    return !contexts.game->GetGroup(GameMatcher::VandrelSpreading()).GetEntities().empty();
}

// First half of a tap: makes sure of the colour. When it is selected already, the cell is tapped
// on the next update; otherwise the swatch is tapped and FramesAfterTap pass first. _nextTap stays
// as it is, because TapCell still needs the same entry.
void ChallengeAutoPlayer::Pick(Contexts& contexts) {
    GameContext& game = *contexts.game;
    const ChallengeTap& tap = _plan[_nextTap];
    _state = State::Tapping;
    if (game.hasColorSelected() && game.colorSelected().Value == tap.color) return;
    const auto* palette = engine::GameObject::FindObjectOfType<Qor::ColorSelector>();
    if (palette != nullptr)
        for (Qor::ColorSelection* swatch : palette->swatches())
            if (swatch->color() == tap.color) {
                TapWorld(contexts, swatch->transform().position());
                _waitFrames = FramesAfterTap;
                return;
            }
}

void ChallengeAutoPlayer::TapCell(Contexts& contexts) {
    // Moves on whatever becomes of the tap, so a tap the board ignores is not repeated.
    const ChallengeTap& tap = _plan[_nextTap++];
    AutoPlayer::Tap(contexts, {tap.x, tap.y});
    _waitFrames = FramesAfterTap;
    _state = State::Picking;
}

// Moves, time and board are read at once, while they still belong to this round. The balance is
// left to Report, since the reward of a win is paid later, with the popup.
void ChallengeAutoPlayer::Finish(Contexts& contexts, bool won) {
    GameContext& game = *contexts.game;
    ChallengeResult result;
    result.challenge = _options.challenges[_index];
    result.won = won;
    result.movesLeft = game.hasChallengeRemainingMoves() ? game.challengeRemainingMoves().Value : 0;
    result.seconds = DurationOf(game) - _durationAtStart;
    result.board = BoardText::Format(game);
    _pending = result;
    // The same counter now measures the wait for the popup, so the frames spent waiting for the
    // result must not count.
    _patience = 0;
    _continuePressed = false;
    if (won) {
        _state = State::Popup;
        return;
    }
    Report();
    _state = State::Done;
}

void ChallengeAutoPlayer::Popup(Contexts& /*contexts*/) {
    auto* popup = engine::GameObject::FindObjectOfType<ChallengeCompletePopup>();
    // A missing popup means the end only after Continue has been pressed; before that it has
    // simply not appeared yet. When patience runs out the win is reported all the same and the
    // next challenge follows.
    if (++_patience > PatienceFrames || (_continuePressed && popup == nullptr)) {
        Report();
        ++_index;
        _state = State::Waiting;
        // The way back (the level and the challenges screen) settles before the next challenge starts.
        _waitFrames = 30;
        return;
    }
    // Continue waits for the reward, so that the balance read in Report includes it.
    if (popup == nullptr || _continuePressed || !popup->rewardPaid()) return;
    UiButton* button = popup->ContinueButton.Get(popup->gameObject());
    if (button == nullptr || !button->RespondsToInteraction()) return;
    if (const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(button->gameObject())) {
        UiScreenPoint::Tap(*centre);
        // Set only when a tap was really sent; with no centre to tap, the next update tries again.
        _continuePressed = true;
    }
}

void ChallengeAutoPlayer::Report() {
    _pending.balance = Balance();
    // The change since StartRun: 150 coins then and 200 now give 50. It is negative when more was
    // spent than earned.
    _pending.coins = _pending.balance - _balanceAtStart;
    _results.push_back(_pending);
    if (_options.onResult) _options.onResult(_results.back());
}

}  // namespace corvane
