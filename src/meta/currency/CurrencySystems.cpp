/*
 * Creates the flying-currency view and turns collected currency entities into requests for flying
 * particles. CollectCurrencySystem wakes when an entity has both an amount and the collected mark,
 * takes a start point from it and puts the request on a new entity. No balance is changed here.
 */
#include "meta/currency/CurrencySystems.hpp"

#include <algorithm>

#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void InitializeFlyingCurrencySystem::Initialize() {
    ViewGameContextExtension::CreateGameCanvasView(*_contexts.game,
                                                   &Assets::CatalogCollection()->Currency.FlyingCurrencyRef, true);
}

CollectCurrencySystem::CollectCurrencySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     GameMatcher::AllOf({GameMatcher::CurrencyAmount(), GameMatcher::CurrencyCollected()}).Added()),
      _contexts(contexts) {}

bool CollectCurrencySystem::Filter(GameEntity& entity) {
    return entity.hasCurrencyAmount() && entity.isCurrencyCollected();
}

void CollectCurrencySystem::Execute(std::vector<GameEntity*>& entities) {
    const engine::Camera* camera = engine::Camera::main();
    ConfigContext& config = *_contexts.config;
    // Without a currency config the cap is 0, so a request then asks for no particles.
    const int32_t cap = config.hasCurrencyConfig() && config.currency() ? config.currency()->FlyingMoneyParticles() : 0;
    for (GameEntity* collected : entities) {
        const bool world = collected->hasCurrencySourceWorld() && camera != nullptr;
        if (collected->hasCurrencySourceScreen() || world) {
            engine::Vector2 position;
            // A screen source wins when both are present; a world source needs the main camera to
            // become a screen point.
            if (collected->hasCurrencySourceScreen()) {
                position = collected->currencySourceScreen().Value;
            } else {
                const engine::Vector3 screen = camera->WorldToScreenPoint(collected->currencySourceWorld().Value);
                position = {screen.x, screen.y};
            }
            // The particle count is the amount up to the cap: with a cap of 10, 3 coins fly as 3
            // and 50 as 10.
            GameEntity* request = _contexts.game->CreateEntity();
            request->AddStartFlyingParticles(FlyingParticleTypeCollection::Currency, position,
                                             std::min(collected->currencyAmount().Value, cap));
        }
        // Outside the source check, so an amount with no usable start point is also removed,
        // without a flight.
        collected->isDestroyed(true);
    }
}

}  // namespace corvane
