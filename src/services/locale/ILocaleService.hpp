#pragma once

#include <optional>
#include <string>

namespace corvane {

// Where the player is: a region (country) code, a sub-region code such as USCA, and coordinates when known.
// The codes are null (no value) until known, and stay null when no source could tell.
class ILocaleService {
public:
    virtual ~ILocaleService() = default;
    virtual const std::optional<std::string>& Region() const = 0;
    virtual const std::optional<std::string>& SubRegion() const = 0;
    virtual float Latitude() const = 0;
    virtual float Longitude() const = 0;
};

}  // namespace corvane
