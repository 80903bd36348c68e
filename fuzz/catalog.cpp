// The asset catalogs: the engine's addressable catalog and the game's catalog collection.

#include <nlohmann/json.hpp>

#include "FuzzSupport.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string_view text = corvane::fuzz::Text(data, size);
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return 0;
    // The two readers are guarded separately, so a refusal by the first still lets the second see
    // the same JSON.
    corvane::fuzz::Refusable([&] {
        corvane::AddressableAssetsCatalogCollection collection;
        std::vector<std::string> unknown;
        collection.Read(json, &unknown);
    });
    corvane::fuzz::Refusable([&] { (void)engine::Addressables::LoadCatalogFromJson(json, "/nonexistent"); });
    // Runs after every parsed input, so static state left by one catalog does not carry over into
    // the next run.
    engine::StaticReset::RunAll();
    return 0;
}
