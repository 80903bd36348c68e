#pragma once

#include "async/Task.hpp"

namespace corvane {

// What the ad services wait on before showing an advertisement: the tracking-consent alert, when one is due.
class IAdsConsentService {
public:
    virtual ~IAdsConsentService() = default;
    virtual async::Task<void> AssertConsentAlert() = 0;
};

}  // namespace corvane
