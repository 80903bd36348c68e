#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The rules of the skin game: prices, unlock order and the progress bar. Tunable through remote
// configuration (prefix "Skin").
class ISkinConfig : public virtual IRemoteConfig {
public:
    // Coin price of a `Money` skin when one `Money` skin of the type is unlocked.
    virtual int32_t BaseThemeCost() const = 0;
    // Price step per further unlocked `Money` skin of the type.
    virtual int32_t ThemeCostIncrease() const = 0;
    // Comma-separated skin ids; a skin's position in it is its unlock order.
    virtual const std::string& SkinUnlockOrder() const = 0;
    // When not empty, the price of the next `Money` skin by the number of unlocked ones.
    virtual const std::vector<int32_t>& SpecificThemeCost() const = 0;
    // When false, `Progress` skins get no entity.
    virtual bool ProgressionSkinsEnabled() const = 0;
    // The level from which progress skins are offered.
    virtual int32_t MinLevelForProgressSkin() const = 0;
    // Step of the progress bar, in percent.
    virtual int32_t MinProgress() const = 0;
    virtual int32_t MaxProgress() const = 0;
};

}  // namespace corvane
