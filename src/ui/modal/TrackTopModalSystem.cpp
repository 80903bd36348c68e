/*
 * Derives a short screen name from the advertisement state and the modal history and hands it to
 * the tracking extension. Two paths lead to TrackScreen: a change of the history component,
 * through Execute, and the paused service's ShowingAdChanged event, subscribed in Initialize. Both
 * compute the name afresh, and no earlier name is kept or compared. TearDown and the destructor
 * both end the subscription, because its callback captures this.
 */
#include "ui/modal/TrackTopModalSystem.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "ui/modal/ModalTrackingExtension.hpp"

namespace corvane {

namespace {

std::string ToLower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void RemoveAll(std::string& text, const std::string& part) {
    // An empty part is found at every position and erases nothing, so the loop would not end; an
    // empty game name arrives here that way.
    if (part.empty()) return;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

TrackTopModalSystem::TrackTopModalSystem(Contexts& contexts, TrackingSource tracking)
    : ReactiveSystem(*contexts.game, {GameMatcher::ModalHistory().Added(), GameMatcher::ModalHistory().Removed()}),
      _contexts(contexts),
      _tracking(std::move(tracking)) {}

TrackTopModalSystem::~TrackTopModalSystem() { Unsubscribe(); }

void TrackTopModalSystem::Initialize() {
    // Drops an earlier subscription first, so that a second Initialize does not leave two
    // callbacks reporting the same change.
    Unsubscribe();
    _pausedService = CorvaneService::Instance().GetAppPausedService();
    if (_pausedService != nullptr)
        _showingAdConnection = _pausedService->ShowingAdChanged.Subscribe([this](bool) { TrackScreen(); });
}

void TrackTopModalSystem::TearDown() { Unsubscribe(); }

void TrackTopModalSystem::Unsubscribe() {
    if (_pausedService != nullptr && _showingAdConnection)
        _pausedService->ShowingAdChanged.Unsubscribe(_showingAdConnection);
    _showingAdConnection = events::Connection();
    _pausedService = nullptr;
}

// No condition here: asking for ModalHistory would throw away the removals that the trigger also
// collects.
bool TrackTopModalSystem::Filter(GameEntity& /*entity*/) { return true; }

void TrackTopModalSystem::Execute(std::vector<GameEntity*>& /*entities*/) { TrackScreen(); }

std::string TrackTopModalSystem::ScreenName(std::string* gameOut) const {
    std::string screen;
    GameContext& game = *_contexts.game;
    const AppPausedService* paused =
        _pausedService != nullptr ? _pausedService : CorvaneService::Instance().GetAppPausedService();
    if (paused != nullptr && paused->IsShowingAd()) {
        screen = "ad";
    } else if (game.hasModalHistory() && !game.modalHistory().Value->empty()) {
        GameEntity* last = game.modalHistory().Value->back();
        // A last modal without an asset leaves the name empty; "game" stands only for an empty or
        // absent history.
        if (last->hasAsset()) screen = ToLower(last->asset().Value);
    } else {
        screen = "game";
    }
    // "Settings Popup" arrives as "settings popup", becomes "settingspopup" here and ends as
    // "settings". A name made only of removed words, such as "MenuScreen", ends empty.
    RemoveAll(screen, " ");
    std::string gameName;
    if (AppEntity* active = _contexts.app->activeGameEntity(); active != nullptr && active->hasGame()) {
        gameName = active->game().GameName;
        RemoveAll(screen, ToLower(gameName));
    }
    RemoveAll(screen, "popup");
    RemoveAll(screen, "menu");
    RemoveAll(screen, "screen");
    if (gameOut != nullptr) *gameOut = gameName;
    return screen;
}

void TrackTopModalSystem::TrackScreen() {
    std::string gameName;
    const std::string screen = ScreenName(&gameName);
    ITracking* tracking = _tracking ? _tracking() : nullptr;
    if (tracking == nullptr) return;
    // Asks for the entity alone, so an active entity without a game component is reported with an
    // empty game name, not with none.
    const bool hasGame = _contexts.app->activeGameEntity() != nullptr;
    ModalTrackingExtension::TrackScreen(*tracking, hasGame ? std::optional<std::string>(gameName) : std::nullopt,
                                        screen);
}

}  // namespace corvane
