#pragma once

#include "services/config/AmazonAdsDeviceConfiguration.hpp"

namespace corvane {

// The pre-bid ids of the ad pre-bid configuration, per platform (the configuration asset gives both this and
// IAmazonConfig).
class IAmazonAdsDeviceConfigurations {
public:
    virtual ~IAmazonAdsDeviceConfigurations() = default;
    virtual const AmazonAdsDeviceConfiguration& AndroidConfiguration() const = 0;
    virtual const AmazonAdsDeviceConfiguration& iOSConfiguration() const = 0;

protected:
    IAmazonAdsDeviceConfigurations() = default;
    IAmazonAdsDeviceConfigurations(const IAmazonAdsDeviceConfigurations&) = default;
    IAmazonAdsDeviceConfigurations& operator=(const IAmazonAdsDeviceConfigurations&) = default;
};

}  // namespace corvane
