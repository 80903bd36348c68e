/*
 * A one-entry catalog: Read passes the JSON data and the key "AsyncLoadingRef" to the shared
 * ReadReference, which targets the member.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class AsyncLoadingAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference AsyncLoadingRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "AsyncLoadingRef", AsyncLoadingRef); }
};

}  // namespace corvane
