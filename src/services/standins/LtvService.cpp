/*
 * Keeps one function per parameter in a lazily made instance and calls it on each retrieval, so
 * values are computed when asked for and not stored.
 */
#include "services/standins/LtvService.hpp"

#include <memory>

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {
std::unique_ptr<LtvService>& InstancePtr() {
    static std::unique_ptr<LtvService> instance;
    return instance;
}
}  // namespace

// The reference is valid until StaticReload; fetch it anew afterwards, when the fresh instance has
// no suppliers.
LtvService& LtvService::Instance() {
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("LtvService", [] { StaticReload(); });
        instance = std::make_unique<LtvService>();
    }
    return *instance;
}

void LtvService::StaticReload() { InstancePtr().reset(); }

void LtvService::RegisterRetrievingFunction(LtvParameter parameter, Supplier supplier) {
    _suppliers[parameter] = std::move(supplier);
}

bool LtvService::TryRetrieve(LtvParameter parameter, double& value) const {
    const auto it = _suppliers.find(parameter);
    // Calling an empty std::function throws, so one registered empty counts as absent; `value` is
    // left untouched on false.
    if (it == _suppliers.end() || !it->second) return false;
    value = it->second();
    return true;
}

}  // namespace corvane
