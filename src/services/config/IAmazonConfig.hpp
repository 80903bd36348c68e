/*
 * Gives callers read-only access to an on/off switch and a banner size, whatever class implements
 * them.
 */
#pragma once

#include <cstdint>

namespace corvane {

// Settings of the ad pre-bid requests.
class IAmazonConfig {
public:
    virtual ~IAmazonConfig() = default;

    virtual bool IsAmazonAdsEnabled() const = 0;
    virtual int32_t BannerWidth() const = 0;
    virtual int32_t BannerHeight() const = 0;

protected:
    IAmazonConfig() = default;
    IAmazonConfig(const IAmazonConfig&) = default;
    // Protected, because assigning through base references would compile yet leave the derived
    // fields uncopied.
    IAmazonConfig& operator=(const IAmazonConfig&) = default;
};

}  // namespace corvane
