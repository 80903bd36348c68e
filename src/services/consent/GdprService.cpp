/*
 * Holds the player's consent decisions in memory and mirrors each change to the preferences.
 * Construction publishes the object as the current service, loads the stored values and writes
 * them back through the same setters that later changes use. Instance hands out that object, or a
 * fixed fallback when none is published.
 */
#include "services/consent/GdprService.hpp"

#include <cstdio>

#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/ITimeService.hpp"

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

// Built on first use, so it is ready even for callers that run during static initialisation.
IGdprService& DefaultInstance() {
    static DefaultGdprService instance;
    return instance;
}

IGdprService*& Current() {
    static IGdprService* current = nullptr;
    return current;
}

// The invariant general date-and-time form: month/day/year, 24-hour time.
std::string InvariantTime(const engine::DateTime& time) {
    char text[32];
    // Zero padding gives fixed fields, 19 characters for a four-digit year, which leaves room in
    // the buffer; snprintf would cut anything longer.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

}  // namespace

GdprService::GdprService() { Current() = this; }

GdprService::GdprService(bool isUserAffectedByGdpr, bool isUserAffectedByCcpa, IPlayerPrefs* playerPrefs,
                         ITimeService* timeService, IPptosUIService* pptosUIService) {
    // Published before the values are loaded, so Instance called during the rest of this
    // constructor would return the members' defaults.
    Current() = this;
    // The store must be set before the first setter below, since Store does nothing while it is
    // null.
    _playerPrefs = playerPrefs;
    _timeService = timeService;
    _pptosUIService = pptosUIService;
    _isUserAffectedByGdpr = isUserAffectedByGdpr;
    _isUserAffectedByCcpa = isUserAffectedByCcpa;
    // Applies only to keys never stored: a stored value wins even if the regime has changed since.
    const GdprStatus fallback = isUserAffectedByGdpr ? GdprStatus::OptOut : GdprStatus::NotAffected;
    GdprAge(ReadStored(AgeKey, fallback));
    GdprAnalytics(ReadStored(AnalyticsKey, fallback));
    GdprAdvertising(ReadStored(AdvertisingKey, fallback));
    PrivacyPolicyAccepted(_playerPrefs != nullptr && _playerPrefs->GetBool(AcceptedKey, false));
    // Must follow both loads, as it compares them. With acceptance stored and analytics at OptOut,
    // OptOut is written back first and then replaced by OptIn; age and advertising stay as stored.
    if (_privacyPolicyAccepted && _gdprAnalytics != GdprStatus::OptIn) GdprAnalytics(GdprStatus::OptIn);
}

GdprService::~GdprService() {
    // Only the published service unpublishes itself; an older one going away leaves the newer in place.
    if (Current() == this) Current() = nullptr;
}

// When the newest service goes away, this returns the default object even if an older service
// still lives, so callers should ask again and not keep the reference.
IGdprService& GdprService::Instance() {
    IGdprService* current = Current();
    return current != nullptr ? *current : DefaultInstance();
}

GdprStatus GdprService::ReadStored(const char* key, GdprStatus fallback) const {
    if (_playerPrefs == nullptr) return fallback;
    // The number is read from the engine's store directly, while writes go through _playerPrefs;
    // here that pointer only tells whether there is a store at all.
    const int stored = engine::PlayerPrefsStore::Instance().GetInt(key, static_cast<int>(fallback));
    // Checked before the cast, so that a stored 3 or -1 does not become a status that no
    // comparison expects. The constructor then writes the OptOut back, so the message does not
    // repeat at the next start.
    if (stored < 0 || stored > 2) {
        // Not a consent value: the safe reading is a refusal, which a popup can change.
        engine::Console::LogError(std::string("Stored consent ") + key + " holds " + std::to_string(stored) +
                                  ", which is no consent value; it is read as OptOut");
        return GdprStatus::OptOut;
    }
    return static_cast<GdprStatus>(stored);
}

void GdprService::Store(const char* key, GdprStatus value) {
    if (_playerPrefs) _playerPrefs->SetInt(key, static_cast<int>(value));
}

void GdprService::GdprAge(GdprStatus value) {
    _gdprAge = value;
    Store(AgeKey, value);
}

void GdprService::GdprAnalytics(GdprStatus value) {
    _gdprAnalytics = value;
    Store(AnalyticsKey, value);
}

void GdprService::GdprAdvertising(GdprStatus value) {
    _gdprAdvertising = value;
    Store(AdvertisingKey, value);
}

void GdprService::PrivacyPolicyAccepted(bool value) {
    _privacyPolicyAccepted = value;
    // Saves the flag only; the acceptance time has its own key and must be updated by a separate
    // call.
    if (_playerPrefs) _playerPrefs->SetBool(AcceptedKey, value);
}

std::string GdprService::PrivacyPolicyAcceptedTime() const {
    return _playerPrefs ? _playerPrefs->GetString(TimeOfAcceptanceKey, "") : std::string();
}

void GdprService::PrivacyPolicyAcceptedTime(const std::string&) { UpdatePrivacyPolicyAcceptedTime(); }

void GdprService::UpdatePrivacyPolicyAcceptedTime() {
    if (!_playerPrefs) return;
    // Without a time service the engine's clock is used, also in UTC, so the stored text means the
    // same either way.
    const engine::DateTime now = _timeService ? _timeService->UtcNow() : engine::DateTime::UtcNow();
    _playerPrefs->SetString(TimeOfAcceptanceKey, InvariantTime(now));
}

}  // namespace corvane
