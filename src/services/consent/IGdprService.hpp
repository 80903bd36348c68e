#pragma once

#include "services/consent/GdprStatus.hpp"

namespace corvane {

// The player's privacy decisions, read-only, for every feature that must respect consent.
class IGdprService {
public:
    virtual ~IGdprService() = default;

    virtual bool IsUserAffectedByGdpr() const = 0;
    virtual bool IsUserAffectedByCcpa() const = 0;
    virtual GdprStatus GdprAge() const = 0;
    virtual GdprStatus GdprAnalytics() const = 0;
    virtual GdprStatus GdprAdvertising() const = 0;
    virtual bool PrivacyPolicyAccepted() const = 0;
};

}  // namespace corvane
