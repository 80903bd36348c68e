#pragma once

#include <string>

namespace corvane {

// The tracking settings of the service configuration.
class ITrackingServiceConfig {
public:
    virtual ~ITrackingServiceConfig() = default;

    // Token of the attribution event that reports the conversion value.
    virtual const std::string& AdjustConversionValue() const = 0;
    // Token of the attribution event that reports a completed level.
    virtual const std::string& AdjustLevelComplete() const {
        static const std::string none;
        return none;
    }

protected:
    ITrackingServiceConfig() = default;
    ITrackingServiceConfig(const ITrackingServiceConfig&) = default;
    ITrackingServiceConfig& operator=(const ITrackingServiceConfig&) = default;
};

}  // namespace corvane
