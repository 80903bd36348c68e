#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>

namespace corvane {

// Flying coins and coin collecting. Tunable through remote configuration (prefix "Currency").
class ICurrencyConfig : public virtual IRemoteConfig {
public:
    // Most coins (or experience particles) drawn for one collect.
    virtual int32_t FlyingMoneyParticles() const = 0;
};

}  // namespace corvane
