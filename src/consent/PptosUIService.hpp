#pragma once

#include <memory>

#include "async/CompletionSource.hpp"
#include "model/ContextsDecl.hpp"
#include "services/consent/IPptosUIService.hpp"

namespace corvane {

// Opens the policy-agreement popup in the platform's look and waits for it with the splash screen lifted
// (blocker Gdpr).
class PptosUIService : public IPptosUIService {
public:
    explicit PptosUIService(Contexts& contexts) : _contexts(contexts) {}

    async::Task<void> ShowPrivacyPolicyAndTosPopup(const CurrentPlatformData& platform, GdprService& service) override;
    void ShowPrivacyPolicyPopup(const CurrentPlatformData& platform,
                                const std::shared_ptr<async::CompletionSource<bool>>& tcs, GdprService& service);

private:
    Contexts& _contexts;
};

}  // namespace corvane
