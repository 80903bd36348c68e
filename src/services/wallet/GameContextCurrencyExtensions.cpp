/*
 * Joins a wallet credit to an entity in the game context. CollectCurrency does both and returns
 * the entity, and the two positioned overloads call it and then add a screen or world source to
 * what they get back. The wallet is fetched from BackendService at each call.
 */
#include "services/wallet/GameContextCurrencyExtensions.hpp"

#include <string>

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/backend/BackendService.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

GameEntity* GameContextCurrencyExtensions::CollectCurrency(GameContext& context, std::string_view currency,
                                                           int32_t amount) {
    // Checked before anything is created, so a refused amount leaves the context and the wallet
    // untouched. Zero passes and yields an entity with the amount 0.
    if (amount < 0) {
        LibraryLogger::For<GameContextCurrencyExtensions>().Error("A negative amount of " + std::string(currency) +
                                                                  " cannot be collected: " + std::to_string(amount));
        return nullptr;
    }
    GameEntity* entity = context.CreateEntity();
    entity->isCurrencyCollected(true);
    entity->AddCurrencyAmount(amount);
    // The entity already exists here; without a wallet it is still returned, and the error line is
    // the sign that no credit took place.
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        wallet->AddCurrency(currency, amount);
    else
        LibraryLogger::For<GameContextCurrencyExtensions>().Error(
            "No wallet is registered: the coins were not credited");
    return entity;
}

GameEntity* GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& context, std::string_view currency,
                                                             engine::Vector2 screenPosition, int32_t amount) {
    GameEntity* entity = CollectCurrency(context, currency, amount);
    // A refused amount comes back as null and gets no position.
    if (entity) entity->AddCurrencySourceScreen(screenPosition);
    return entity;
}

GameEntity* GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& context, std::string_view currency,
                                                             engine::Vector3 worldPosition, int32_t amount) {
    GameEntity* entity = CollectCurrency(context, currency, amount);
    if (entity) entity->AddCurrencySourceWorld(worldPosition);
    return entity;
}

}  // namespace corvane
