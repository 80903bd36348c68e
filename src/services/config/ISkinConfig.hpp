#pragma once

#include "engine/Math.hpp"
#include "services/config/IRemoteConfig.hpp"
#include "services/config/SkinScreenViewConfig.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace corvane {

// The rules of the skin game: prices, unlock order, the progress bar and the chests' share. Tunable through
// remote configuration (prefix "Skin").
class ISkinConfig : public virtual IRemoteConfig {
public:
    // Coins granted by the skin screen's coins-for-video button.
    virtual int32_t AdReward() const = 0;
    // Coin price of a `Money` skin when one `Money` skin of the type is unlocked.
    virtual int32_t BaseThemeCost() const = 0;
    // Price step per further unlocked `Money` skin of the type.
    virtual int32_t ThemeCostIncrease() const = 0;
    // The level from which the skin button is shown.
    virtual int32_t SkinUnlockLevel() const = 0;
    // Colour of the tiles behind the skin cells.
    virtual engine::Color TileBackgroundColor() const = 0;
    // Comma-separated skin ids; a skin's position in it is its unlock order.
    virtual const std::string& SkinUnlockOrder() const = 0;
    // When not empty, the price of the next `Money` skin by the number of unlocked ones.
    virtual const std::vector<int32_t>& SpecificThemeCost() const = 0;
    // The cell template of each unlock way the skin screen shows.
    virtual const std::vector<SkinScreenViewConfig>& SelectionTemplates() const = 0;
    // Icon materials of the progress bar: locked, unlocked, declined and waiting for its video.
    virtual std::shared_ptr<engine::Material> SkinProgressLockedIcon() const = 0;
    virtual std::shared_ptr<engine::Material> SkinProgressUnlockedIcon() const = 0;
    virtual std::shared_ptr<engine::Material> SkinProgressUnlockableIcon() const = 0;
    // When false, `Progress` skins get no entity.
    virtual bool ProgressionSkinsEnabled() const = 0;
    // The level from which progress skins are offered.
    virtual int32_t MinLevelForProgressSkin() const = 0;
    // Step of the progress bar, in percent: from MinProgress up to, not including, MaxProgress.
    virtual int32_t MinProgress() const = 0;
    virtual int32_t MaxProgress() const = 0;
    // Played when the progress bar is full.
    virtual std::shared_ptr<engine::AudioClip> SkinFull() const = 0;
    // The chests' settings.
    virtual bool ChestWithoutSkinsEnabled() const = 0;
    virtual int32_t ChestLevelStart() const = 0;
    virtual int32_t ChestLevelInterval() const = 0;
    virtual int32_t ChestMinCurrency() const = 0;
    virtual int32_t ChestMaxCurrency() const = 0;
};

}  // namespace corvane
