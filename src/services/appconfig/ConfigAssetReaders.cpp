/*
 * Connects three catalog kinds to the Read functions of their configuration types. Register only
 * hands over the callbacks; a file is read when the asset system invokes one. The callbacks
 * capture nothing, so they depend on no object staying alive.
 */
#include "services/appconfig/ConfigAssetReaders.hpp"

#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/addressables/Addressables.hpp"
#include "services/appconfig/ScriptableAmazonConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"

namespace corvane {

namespace {

// Writes one warning per problem, so a problem "x" in the app configuration appears as "AppConfig:
// x"; an empty list writes nothing.
void Report(const char* kind, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) engine::Console::LogWarning(std::string(kind) + ": " + problem);
}

}  // namespace

void ConfigAssetReaders::Register() {
    engine::Addressables::RegisterConfig<ScriptableAppConfig>(
        "AppConfig", [](ScriptableAppConfig& config, const nlohmann::json& data) {
            // Read returns its problems as a list instead of throwing them, so the config keeps
            // what was read while the list is logged.
            Report("AppConfig", ScriptableAppConfig::Read(config, data));
        });
    engine::Addressables::RegisterConfig<ScriptableServiceConfig>(
        "ServiceConfig", [](ScriptableServiceConfig& config, const nlohmann::json& data) {
            ScriptableServiceConfig::Read(config, data);
        });
    engine::Addressables::RegisterConfig<ScriptableAmazonConfig>(
        "AmazonConfig",
        [](ScriptableAmazonConfig& config, const nlohmann::json& data) { ScriptableAmazonConfig::Read(config, data); });
}

}  // namespace corvane
