#pragma once

#include <string>

#include "app/loading/Loader.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class BlockRestrictedRegionsLoader;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitTrackingLoader;
class LocaleServiceLoader;
class NewUserPptosLoader;
class RemoteConfigLoader;
class ITimeService;
struct RegionalPrivacyMigrations;

// Asks an existing user to accept the privacy policy again when it changed after the stored acceptance,
// globally or for the player's region (the dates come from the app configuration, after remote values).
class ExistingUserPptosLoader : public LoaderBase<ExistingUserPptosLoader> {
public:
    using After = LoadAfter<RemoteConfigLoader, NewUserPptosLoader, LocaleServiceLoader, ConfigLoader,
                            InitTrackingLoader, CreateAppSystemsLoader, BlockRestrictedRegionsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    explicit ExistingUserPptosLoader(Contexts& contexts) : _contexts(contexts) {}

    async::Task<void> Load(LoaderCollection& loaders) override;

    // True when no renewal is needed. Dates are "MM/dd/yyyy HH:mm:ss" or ISO 8601; one that does not parse
    // skips its rule, except an unreadable acceptance time, which counts as the earliest date for the
    // regional rule.
    static bool CheckIfPrivacyPolicyIsValid(const std::string& migrationPeriodStart,
                                            const RegionalPrivacyMigrations& migrations,
                                            const ITimeService& timeService, const std::string& userRegion,
                                            const std::string& acceptedTime);

private:
    Contexts& _contexts;
};

}  // namespace corvane
