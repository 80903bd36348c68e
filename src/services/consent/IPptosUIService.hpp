#pragma once

#include "async/Task.hpp"

namespace corvane {

class GdprService;
struct CurrentPlatformData;

// Shows the policy-agreement popup and waits until the player has accepted it.
class IPptosUIService {
public:
    virtual ~IPptosUIService() = default;
    virtual async::Task<void> ShowPrivacyPolicyAndTosPopup(const CurrentPlatformData& platform,
                                                           GdprService& service) = 0;
};

}  // namespace corvane
