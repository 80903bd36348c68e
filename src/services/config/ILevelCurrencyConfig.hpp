#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>

namespace corvane {

// Level-end coins. Tunable through remote configuration (prefix "LevelCurrency").
class ILevelCurrencyConfig : public virtual IRemoteConfig {
public:
    virtual int32_t CurrencyFromLevelCompleteMin() const = 0;
    // Inclusive.
    virtual int32_t CurrencyFromLevelCompleteMax() const = 0;
    // Factor of the rewarded-video offer.
    virtual int32_t CurrencyMultiplier() const = 0;
    // First completed-level count with the offer (1-based).
    virtual int32_t CurrencyMultiplierLevelStart() const = 0;
    // Levels between offers.
    virtual int32_t CurrencyMultiplierLevelInterval() const = 0;
};

}  // namespace corvane
