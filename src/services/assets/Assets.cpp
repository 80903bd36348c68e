/*
 * Keeps the single table of per-type resource caches behind Assets, with the two ways to empty it
 * and the log line for failed copies.
 */
#include "services/assets/Assets.hpp"

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

namespace corvane {

std::unordered_map<std::type_index, std::unique_ptr<IAssetCache>>& Assets::Caches() {
    static std::unordered_map<std::type_index, std::unique_ptr<IAssetCache>> caches;
    // Runs once, on first use of the table, so the reset hook is registered only if a cache was
    // ever asked for.
    static const bool registered = [] {
        engine::StaticReset::Register(
            "corvane.Assets", [] { Assets::StaticReload(); }, engine::StaticReset::Phase::BeforeSceneLoad);
        return true;
    }();
    (void)registered;
    return caches;
}

void Assets::ClearCaches() {
    auto& caches = Caches();
    for (auto& [type, cache] : caches) cache->Clear();
    // Destroys the cache objects, so references from CacheOf must not be kept across this call.
    caches.clear();
}

void Assets::StaticReload() { Caches().clear(); }

std::size_t Assets::CacheCount() { return Caches().size(); }

void Assets::LogCopyError(const std::exception& error, std::string_view name) {
    engine::Console::LogError(std::string(error.what()) + " " + std::string(name));
}

}  // namespace corvane
