#pragma once

#include "services/consent/IGdprService.hpp"

namespace corvane {

// The store of the player's privacy decisions. One is made per run by the new-user privacy loader; a new
// object publishes itself as `Instance`, and until one exists `Instance` is a default object (the regime does
// not apply, nothing accepted), so code without loader access never meets a null.
//
// This object keeps its values in memory only; the setters are what tests and the privacy flow use.
class GdprService : public IGdprService {
public:
    GdprService();
    ~GdprService() override;
    GdprService(const GdprService&) = delete;
    GdprService& operator=(const GdprService&) = delete;

    // The current service: the last one constructed while it lives, else the default object.
    static IGdprService& Instance();

    bool IsUserAffectedByGdpr() const override { return _isUserAffectedByGdpr; }
    bool IsUserAffectedByCcpa() const override { return _isUserAffectedByCcpa; }
    GdprStatus GdprAge() const override { return _gdprAge; }
    GdprStatus GdprAnalytics() const override { return _gdprAnalytics; }
    GdprStatus GdprAdvertising() const override { return _gdprAdvertising; }
    bool PrivacyPolicyAccepted() const override { return _privacyPolicyAccepted; }

    void GdprAge(GdprStatus value) { _gdprAge = value; }
    void GdprAnalytics(GdprStatus value) { _gdprAnalytics = value; }
    void GdprAdvertising(GdprStatus value) { _gdprAdvertising = value; }
    void PrivacyPolicyAccepted(bool value) { _privacyPolicyAccepted = value; }
    void SetUserAffectedByGdpr(bool value) { _isUserAffectedByGdpr = value; }
    void SetUserAffectedByCcpa(bool value) { _isUserAffectedByCcpa = value; }

private:
    bool _isUserAffectedByGdpr = false;
    bool _isUserAffectedByCcpa = false;
    GdprStatus _gdprAge = GdprStatus::NotAffected;
    GdprStatus _gdprAnalytics = GdprStatus::NotAffected;
    GdprStatus _gdprAdvertising = GdprStatus::NotAffected;
    bool _privacyPolicyAccepted = false;
};

}  // namespace corvane
