#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>

namespace corvane {

// Flying coins and coin collecting. The three multiplier values are tunable through remote configuration
// (prefix "Currency"); the level-end reward reads its own settings, so the last five are kept for their keys.
class ICurrencyConfig : public virtual IRemoteConfig {
public:
    // Spread of a flight's curve, as a share of the flight's distance.
    virtual float FlyingMoneyCurveDistance() const = 0;
    // Seconds of a flight, and of the coin counter's count.
    virtual float FlyingMoneyDuration() const = 0;
    // Largest start offset of one particle of a flight.
    virtual float FlyingMoneyDelay() const = 0;
    // Most coins (or experience particles) drawn for one collect.
    virtual int32_t FlyingMoneyParticles() const = 0;
    virtual int32_t CurrencyFromLevelCompleteMin() const = 0;
    virtual int32_t CurrencyFromLevelCompleteMax() const = 0;
    virtual int32_t CurrencyMultiplier() const = 0;
    virtual int32_t CurrencyMultiplierLevelStart() const = 0;
    virtual int32_t CurrencyMultiplierLevelInterval() const = 0;
};

}  // namespace corvane
