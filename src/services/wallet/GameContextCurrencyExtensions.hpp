#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Math.hpp"

namespace corvane {

class GameContext;
class GameEntity;

// Coins credited to the player: the wallet is credited at once, and an entity with CurrencyCollected and
// CurrencyAmount (with the screen or world position the coins fly from, when given) is left for the coin
// flight. A negative amount credits nothing and creates nothing (logged).
class GameContextCurrencyExtensions {
public:
    static GameEntity* CollectCurrency(GameContext& context, std::string_view currency, int32_t amount);
    static GameEntity* CollectCurrencyAt(GameContext& context, std::string_view currency,
                                         engine::Vector2 screenPosition, int32_t amount);
    static GameEntity* CollectCurrencyAt(GameContext& context, std::string_view currency, engine::Vector3 worldPosition,
                                         int32_t amount);
};

}  // namespace corvane
