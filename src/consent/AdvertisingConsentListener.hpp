#pragma once

#include <memory>

#include "events/app/IAnyGdprConsentUpdatedListener.hpp"

namespace corvane {

class AdjustService;
class AppContext;

// Applies a withdrawn advertising consent at once when the privacy settings are saved (AnyGdprConsentUpdated):
// the social SDK and its ad network switch to limited data use ("LDU") and the attribution SDK stops sharing
// with third parties. A new consent takes effect at the next start, as the outside SDKs read it only there.
// One listener serves the process; its listener entity lives and dies with the App context it was made in.
class AdvertisingConsentListener final : public IAnyGdprConsentUpdatedListener {
public:
    // Listens in this App context (once per context).
    static void Listen(AppContext& app);
    // The attribution service of the run, once it has been started (kept weakly).
    static void SetAdjustService(const std::shared_ptr<AdjustService>& service);

    void OnAnyGdprConsentUpdated(AppEntity& entity) override;

private:
    AdvertisingConsentListener() = default;
    static AdvertisingConsentListener& Instance();
};

}  // namespace corvane
