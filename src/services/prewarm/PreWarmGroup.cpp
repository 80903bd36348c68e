/*
 * Pre-warms the assets of one label: Execute skips, joins or starts a run, and Run resolves the
 * label to locations and loads the needed ones as one batch. The task kept in _currentRun is what
 * lets later calls share or repeat the work.
 */
#include "services/prewarm/PreWarmGroup.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "services/assets/AddressablesService.hpp"

namespace corvane {

// The result is read only after the task is known to have succeeded, so the order of the tests
// matters.
bool PreWarmGroup::IsComplete() const {
    return _currentRun && _currentRun->IsCompletedSuccessfully() && _currentRun->Result();
}

async::Task<bool> PreWarmGroup::Execute(AddressablesService& service) {
    if (!Predicate() || Label.empty() || IsComplete()) co_return true;
    // A run still going (or one that failed with an error) is joined; none yet, or a false one, starts anew.
    const bool restart = !_currentRun || (_currentRun->IsCompletedSuccessfully() && !_currentRun->Result());
    if (restart) _currentRun = Run(service);
    // A local copy keeps this call on its own run even if _currentRun is replaced while it waits.
    const async::Task<bool> run = *_currentRun;
    co_return co_await run;
}

async::Task<bool> PreWarmGroup::Run(AddressablesService& service) {
    auto locationsHandle = engine::Addressables::LoadResourceLocationsAsync(Label);
    std::vector<engine::ResourceLocation> locations = co_await locationsHandle.Task();
    locationsHandle.Release();

    std::vector<engine::ResourceLocation> remaining;
    // Cached assets are loaded too, since being on the device does not put them in memory.
    if (KeepInMemory) {
        remaining = std::move(locations);
    } else {
        // One check at a time, in location order.
        for (const engine::ResourceLocation& location : locations)
            if (!co_await service.IsAssetCachedAsync(location)) remaining.push_back(location);
    }
    if (remaining.empty()) co_return true;

    _loadHandle = engine::Addressables::LoadAssetsAsync<engine::GameObject>(remaining);
    const auto handle = _loadHandle;
    bool failed = false;
    try {
        co_await handle.Task();
    } catch (...) {
        // A failed batch becomes false, which lets the next Execute try again.
        failed = true;
    }
    if (failed) co_return false;
    // With KeepInMemory the handle stays unreleased to hold the assets loaded.
    if (!KeepInMemory) handle.Release();
    co_return true;
}

}  // namespace corvane
