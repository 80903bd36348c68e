// An entry of the earlier cloud-save service's cache in the preferences: decoded, its save time read, and
// the one-time copy run over a store holding it.

#include <filesystem>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/CloudSaveCache.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string text(corvane::fuzz::Text(data, size));
    corvane::fuzz::Refusable([&] {
        std::string error;
        (void)corvane::CloudSaveCache::Decode(text, error);
        (void)corvane::CloudSaveCache::ParseInvariantDateTime(text);
    });
    corvane::fuzz::Refusable([&] {
        static corvane::LibraryLogger logger("CloudSaveCacheFuzz");
        engine::PlayerPrefsStore store{std::filesystem::path()};  // in memory
        store.SetString(std::string(corvane::CloudSaveCache::CacheKeyPrefix) + "player", text);
        (void)corvane::CloudSaveCache::Migrate(store, logger);
    });
    return 0;
}
