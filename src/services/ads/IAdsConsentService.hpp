#pragma once

#include "async/Task.hpp"

namespace corvane {

// Completes when the platform's tracking-consent alert, if any, has been answered; awaited before every ad.
class IAdsConsentService {
public:
    virtual ~IAdsConsentService() = default;
    virtual async::Task<void> AssertConsentAlert() = 0;
};

}  // namespace corvane
