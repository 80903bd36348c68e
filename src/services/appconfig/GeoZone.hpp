#pragma once

#include <string>

namespace corvane {

// A geographic box (degrees) and the region it stands for.
struct GeoZone {
    float MinLongitude = 0;
    float MinLatitude = 0;
    float MaxLongitude = 0;
    float MaxLatitude = 0;
    std::string RegionCode;

    friend bool operator==(const GeoZone&, const GeoZone&) = default;
};

}  // namespace corvane
