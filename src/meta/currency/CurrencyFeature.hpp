#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Coins: the migration of the stored balance, the flying-coin layer and the flights of collected coins.
class CurrencyFeature : public Feature {
    ECS_SYSTEM_NAME("CurrencyFeature")

public:
    explicit CurrencyFeature(Contexts& contexts);
};

}  // namespace corvane
