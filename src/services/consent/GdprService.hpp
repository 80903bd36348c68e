#pragma once

#include <string>

#include "services/consent/IGdprService.hpp"

namespace corvane {

class IPlayerPrefs;
class IPptosUIService;
class ITimeService;

// The store of the player's privacy decisions: the three consent values and whether the privacy policy and
// terms were accepted, mirrored in the preferences store. One is made per run by the new-user privacy loader;
// a new object publishes itself as `Instance`, and until one exists `Instance` is a default object (the
// regime does not apply, nothing accepted), so code without loader access never meets a null.
class GdprService : public IGdprService {
public:
    static constexpr const char* AgeKey = "Corvane.Gdpr.Consent.Age";
    static constexpr const char* AnalyticsKey = "Corvane.Gdpr.Consent.Analytics";
    static constexpr const char* AdvertisingKey = "Corvane.Gdpr.Consent.Advertising";
    static constexpr const char* AcceptedKey = "Corvane.PrivacyPolicy.Accepted";
    static constexpr const char* TimeOfAcceptanceKey = "Corvane.PrivacyPolicy.TimeOfAcceptance";

    // Reads the stored decisions (the defaults of the regime for those never stored: OptOut under GDPR,
    // otherwise NotAffected) and writes every one back, so that all keys exist from the first start on. An
    // accepted player has analytics consent at start, whatever was stored.
    GdprService(bool isUserAffectedByGdpr, bool isUserAffectedByCcpa, IPlayerPrefs* playerPrefs,
                ITimeService* timeService, IPptosUIService* pptosUIService);
    // A service kept in memory only (no store): the regime does not apply and nothing is accepted.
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

    // Each setter keeps the value and writes its key at once.
    void GdprAge(GdprStatus value);
    void GdprAnalytics(GdprStatus value);
    void GdprAdvertising(GdprStatus value);
    void PrivacyPolicyAccepted(bool value);

    // The stored acceptance time ("MM/dd/yyyy HH:mm:ss", UTC), empty when none; setting it stores now, whatever
    // the argument.
    std::string PrivacyPolicyAcceptedTime() const;
    void PrivacyPolicyAcceptedTime(const std::string& ignored);
    void UpdatePrivacyPolicyAcceptedTime();

    // The regime flags, for services kept in memory only (tests and tools).
    void SetUserAffectedByGdpr(bool value) { _isUserAffectedByGdpr = value; }
    void SetUserAffectedByCcpa(bool value) { _isUserAffectedByCcpa = value; }

    IPptosUIService* PptosUIService() const { return _pptosUIService; }

private:
    GdprStatus ReadStored(const char* key, GdprStatus fallback) const;
    void Store(const char* key, GdprStatus value);

    bool _isUserAffectedByGdpr = false;
    bool _isUserAffectedByCcpa = false;
    IPlayerPrefs* _playerPrefs = nullptr;
    ITimeService* _timeService = nullptr;
    IPptosUIService* _pptosUIService = nullptr;
    GdprStatus _gdprAge = GdprStatus::NotAffected;
    GdprStatus _gdprAnalytics = GdprStatus::NotAffected;
    GdprStatus _gdprAdvertising = GdprStatus::NotAffected;
    bool _privacyPolicyAccepted = false;
};

}  // namespace corvane
