#pragma once

#include <memory>
#include <vector>

#include "async/Task.hpp"

namespace corvane {

class AddressablesService;
class Contexts;
class PreWarmConfig;
class PreWarmGroup;

// Pre-warms the configured content at start: the non-critical groups in the background, the critical ones
// until every one has succeeded. When a critical group fails, the no-internet popup stands in for the
// splash screen until the player confirms it, and the groups that failed are tried again, without limit.
class PrewarmService {
public:
    PrewarmService(PreWarmConfig& config, Contexts& contexts, AddressablesService& addressables);

    // Completes when every critical group has succeeded.
    async::Task<void> Init();
    async::Task<void> LoadCriticalGroups(std::vector<std::shared_ptr<PreWarmGroup>> groups);

private:
    PreWarmConfig& _config;
    Contexts& _contexts;
    AddressablesService& _addressables;
};

}  // namespace corvane
