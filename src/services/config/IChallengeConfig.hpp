#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>

namespace corvane {

// Challenge and lives settings. Tunable through remote configuration (prefix "Challenge").
class IChallengeConfig : public virtual IRemoteConfig {
public:
    // Lives recharge up to this many ("Challenge_MaxLifeAmount").
    virtual int32_t MaxLifeAmount() const = 0;
    // Seconds until the next life ("Challenge_RechargeSeconds").
    virtual int32_t RechargeSeconds() const = 0;
};

}  // namespace corvane
