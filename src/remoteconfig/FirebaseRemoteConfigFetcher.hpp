#pragma once

#include <cstdint>
#include <memory>

#include "async/Task.hpp"
#include "engine/TimeSpan.hpp"
#include "remoteconfig/FirebaseRemoteConfigService.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class ConfigContext;
class ConfigEntity;

// Fetches and activates the remote values once per run and attaches every configuration object of the
// Config context (also those created later) so that it is updated when values arrive.
class FirebaseRemoteConfigFetcher {
public:
    FirebaseRemoteConfigFetcher(FirebaseRemoteConfigService& service, bool isRunningInEditor, bool useRemoteConfig,
                                FirebaseRemoteConfigService::OverrideAction overrideAction = nullptr);
    ~FirebaseRemoteConfigFetcher();
    FirebaseRemoteConfigFetcher(const FirebaseRemoteConfigFetcher&) = delete;
    FirebaseRemoteConfigFetcher& operator=(const FirebaseRemoteConfigFetcher&) = delete;

    async::Task<void> InitRemoteConfig(ConfigContext& context);
    async::Task<void> LoadRemoteConfig(engine::TimeSpan cacheExpiration);
    async::Task<bool> FetchAndActivateConfigs(engine::TimeSpan cacheExpiration);
    void AddRemoteConfigComponentToEntity(ConfigEntity& entity);

    bool AreRemoteConfigsLoaded() const { return _areRemoteConfigsLoaded; }

private:
    LibraryLogger _logger;
    FirebaseRemoteConfigService& _service;
    bool _useRemoteConfig;
    bool _isRunningInEditor;
    bool _areRemoteConfigsLoaded = false;
    FirebaseRemoteConfigService::OverrideAction _overrideAction;
    ConfigContext* _context = nullptr;
    std::uint64_t _createdToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace corvane
