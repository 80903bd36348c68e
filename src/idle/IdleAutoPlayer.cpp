#include "idle/IdleAutoPlayer.hpp"

#include <limits>
#include <string>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleAreaView.hpp"
#include "idle/views/IdleAreaWorldUiView.hpp"
#include "idle/views/IdleBuildingUiView.hpp"
#include "idle/views/IdleIslandView.hpp"
#include "idle/views/IdleWorldCloseButton.hpp"
#include "idle/views/IdleWorldOpenButton.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

int Balance() {
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet ? wallet->GetBalance(IdleService::CurrencyId) : 0;
}

int Total(Contexts& contexts) {
    return contexts.gameState->hasTotalIdleCollect() ? contexts.gameState->totalIdleCollect().Value : 0;
}

void Print(const std::string& line) { engine::Console::Log("Corvane: idle " + line); }

}  // namespace

IdleAutoPlayer::IdleAutoPlayer(Options options) : _options(std::move(options)) {}

std::string IdleAutoPlayer::Status(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    const int level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    const int experience = game.hasIdleExperience() ? game.idleExperience().Value : 0;
    return "balance " + std::to_string(Balance()) + ", idle level " + std::to_string(level) + ", experience " +
           std::to_string(experience) + "/" + std::to_string(IdleService::GetRequiredExperienceForLevel(level)) +
           ", total " + std::to_string(Total(contexts));
}

bool IdleAutoPlayer::Ready(Contexts& contexts) {
    if (_options.canStart && !_options.canStart()) return false;
    GameContext& game = *contexts.game;
    return IdleService::Config() != nullptr && contexts.app->isCloudSaveLoaded() && game.hasCompletedLevels() &&
           game.hasIdleLevel() && game.GetGroup(GameMatcher::IdleIsland()).count() > 0 &&
           BackendService::Instance().GetWallet() != nullptr;
}

void IdleAutoPlayer::Update() {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    switch (_state) {
    case State::Waiting: {
        if (!Ready(contexts)) return;
        const int needed = IdleService::Config()->MinLevelForIdleWorld() - 1;
        const int completed = game.completedLevels().Value;
        if (completed < needed) {
            Print("world not open yet: " + std::to_string(needed - completed) + " more levels");
            _state = State::Done;
            return;
        }
        // Through the interface's button as a player would tap it, when it is on screen; it may refuse (a
        // popup is open, a level has just ended), and then the player tries again next frame.
        if (IdleWorldOpenButton* button = engine::GameObject::FindObjectOfType<IdleWorldOpenButton>()) {
            const int before = game.GetGroup(GameMatcher::IdleOpenWorld()).count();
            button->RequestOpen();
            if (game.GetGroup(GameMatcher::IdleOpenWorld()).count() == before) return;
        } else {
            game.CreateEntity()->isIdleOpenWorld(true);
        }
        _state = State::Opening;
        return;
    }
    case State::Opening:
        if (!game.isIdleWorld()) return;
        Print("open: " + Status(contexts));
        _startedAt = engine::Time::unscaledTime();
        _state = State::Playing;
        return;
    case State::Playing:
        Resolve(contexts);
        if (!_linkedReported) _linkedReported = ReportLinked(contexts);
        if (engine::Time::unscaledTime() - _startedAt >= _options.seconds) {
            if (IdleWorldCloseButton* button = engine::GameObject::FindObjectOfType<IdleWorldCloseButton>())
                button->Tapped();
            else
                game.CreateEntity()->isIdleCloseWorld(true);
            _state = State::Closing;
            return;
        }
        if (!Collect(contexts)) Buy(contexts);
        return;
    case State::Closing:
        Resolve(contexts);
        if (game.isIdleWorld() || game.hasIdleRevertProperties()) return;
        Print("close: " + Status(contexts));
        _state = State::Done;
        return;
    case State::Done: return;
    }
}

template <class TView>
TView* IdleAutoPlayer::LinkedView(GameEntity* entity) {
    if (entity == nullptr) return nullptr;
    for (TView* view : engine::GameObject::FindObjectsOfType<TView>())
        if (view->LinkedEntity() == entity) return view;
    return nullptr;
}

bool IdleAutoPlayer::ReportLinked(Contexts& contexts) {
    int islands = 0, areas = 0, structures = 0;
    for (GameEntity* island : contexts.game->GetGroup(GameMatcher::IdleIslandLoaded()).GetEntities()) {
        auto* view = island->hasView() ? dynamic_cast<IdleIslandView*>(island->view().Value) : nullptr;
        // The islands come in as their templates load: wait for all of them.
        if (view == nullptr || view->LinkedEntity() != island) return false;
        ++islands;
        areas += view->linkedAreas();
        structures += view->linkedStructures();
    }
    if (islands == 0) return false;
    Print("world: " + std::to_string(islands) + " islands, " + std::to_string(areas) + " areas, " +
          std::to_string(structures) + " structures linked");
    return true;
}

void IdleAutoPlayer::Resolve(Contexts& contexts) {
    GameEntity* e = _pending;
    _pending = nullptr;
    if (e == nullptr || !e->isEnabled()) return;
    if (_pendingIsBuy) {
        if (!e->hasIdleStructureLevel() || e->idleStructureLevel().Value == _pendingLevel) return;
        const auto& b = e->idleBuilding();
        Print("buy " + std::to_string(b.IslandIndex) + "-" + std::to_string(b.AreaIndex) + "-" +
              std::to_string(b.BuildingIndex) + " level " + std::to_string(e->idleStructureLevel().Value) + ": cost " +
              std::to_string(_pendingCost) + ", balance " + std::to_string(Balance()));
    } else {
        if (!e->hasIdleLastCollected() || e->idleLastCollected().Value.Ticks() == _pendingCollectTicks) return;
        const auto& a = e->idleArea();
        const int amount = contexts.game->hasIdleCollectCurrency() ? contexts.game->idleCollectCurrency().Value : 0;
        Print("collect " + std::to_string(a.IslandIndex) + "-" + std::to_string(a.AreaIndex) + ": +" +
              std::to_string(amount) + ", balance " + std::to_string(Balance()) + ", total " +
              std::to_string(Total(contexts)));
    }
}

bool IdleAutoPlayer::Collect(Contexts& contexts) {
    for (GameEntity* area : contexts.game->GetGroup(GameMatcher::IdleAreaReadyToCollect()).GetEntities()) {
        if (!area->hasIdleArea()) continue;
        // Through the area's bubble when the world shows it, as a tap would.
        if (IdleAreaWorldUiView* bubble = LinkedView<IdleAreaWorldUiView>(area))
            bubble->Tap();
        else
            area->doIdleAreaCollect(true);
        _pending = area;
        _pendingIsBuy = false;
        _pendingCollectTicks = area->hasIdleLastCollected() ? area->idleLastCollected().Value.Ticks() : -1;
        return true;
    }
    return false;
}

bool IdleAutoPlayer::Buy(Contexts& contexts) {
    GameEntity* cheapest = nullptr;
    for (GameEntity* b : contexts.game->GetGroup(GameMatcher::IdleBuilding()).GetEntities()) {
        if (!b->isIdleStructureUpgradable() || !b->isIdleStructureUnlockable() ||
            !IdleService::IsIdleStructureAffordable(*b))
            continue;
        if (cheapest == nullptr || b->idleCurrencyCosts().Value < cheapest->idleCurrencyCosts().Value) cheapest = b;
    }
    if (cheapest == nullptr) return false;
    const int level = cheapest->hasIdleStructureLevel() ? cheapest->idleStructureLevel().Value : 0;
    const auto& b = cheapest->idleBuilding();
    GameContext& game = *contexts.game;
    if (IdleBuildingUiView* card = LinkedView<IdleBuildingUiView>(cheapest)) {
        // The building's card is on the sheet: its buy button, as a tap would.
        card->Buy();
    } else if (IdleAreaView* area = LinkedView<IdleAreaView>(game.GetEntityWithIdleArea(b.IslandIndex, b.AreaIndex))) {
        // Its area first (the sheet slides in with the card); a show in progress reopens the sheet itself.
        const bool selected = game.hasIdleAreaSelected() && game.idleAreaSelected().IslandIndex == b.IslandIndex &&
                              game.idleAreaSelected().AreaIndex == b.AreaIndex;
        if (!selected && !game.hasIdleCameraTargetPosition()) area->Tap();
        return true;
    } else {
        // As the building's buy view does: the very first building starts the short first cooldown.
        if (b.IslandIndex == 0 && b.AreaIndex == 0 && b.BuildingIndex == 0 && level == 0)
            game.isIdleFirstCooldown(true);
        cheapest->doIdleBuyStructureUpgrade(true);
    }
    if (!cheapest->doIdleBuyStructureUpgrade()) return true;
    _pending = cheapest;
    _pendingIsBuy = true;
    _pendingLevel = level;
    _pendingCost = cheapest->idleCurrencyCosts().Value;
    return true;
}

}  // namespace corvane
