#include "services/consent/GdprService.hpp"

namespace corvane {

namespace {

class DefaultGdprService final : public IGdprService {
public:
    bool IsUserAffectedByGdpr() const override { return false; }
    bool IsUserAffectedByCcpa() const override { return false; }
    GdprStatus GdprAge() const override { return GdprStatus::NotAffected; }
    GdprStatus GdprAnalytics() const override { return GdprStatus::NotAffected; }
    GdprStatus GdprAdvertising() const override { return GdprStatus::NotAffected; }
    bool PrivacyPolicyAccepted() const override { return false; }
};

IGdprService& DefaultInstance() {
    static DefaultGdprService instance;
    return instance;
}

IGdprService*& Current() {
    static IGdprService* current = nullptr;
    return current;
}

}  // namespace

GdprService::GdprService() { Current() = this; }

GdprService::~GdprService() {
    // Only the published service unpublishes itself; an older one going away leaves the newer in place.
    if (Current() == this) Current() = nullptr;
}

IGdprService& GdprService::Instance() {
    IGdprService* current = Current();
    return current != nullptr ? *current : DefaultInstance();
}

}  // namespace corvane
