#pragma once

#include <vector>

#include "services/appconfig/GeoZone.hpp"

namespace corvane {

// The geographic boxes in which the app is blocked (JSON member "BlockedRegionsZones").
struct BlockedRegions {
    std::vector<GeoZone> BlockedRegionsZones;

    friend bool operator==(const BlockedRegions&, const BlockedRegions&) = default;
};

}  // namespace corvane
