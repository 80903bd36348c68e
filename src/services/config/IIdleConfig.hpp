#pragma once

#include "model/types/IdleIslandConfig.hpp"
#include "services/config/IRemoteConfig.hpp"

#include <cstdint>
#include <vector>

namespace corvane {

// The idle islands' settings. Tunable through remote configuration (prefix "Idle").
class IIdleConfig : public virtual IRemoteConfig {
public:
    // The islands in the order that numbers them; each lists its areas and structures.
    virtual const std::vector<IdleIslandConfig>& IdleIslands() const = 0;
    // Completed levels needed before the idle world opens ("Idle_MinLevelForIdleWorld").
    virtual int32_t MinLevelForIdleWorld() const = 0;
    // The zoom the world camera uses when an area is selected.
    virtual float BuildingZoomOnFocus() const = 0;
};

}  // namespace corvane
