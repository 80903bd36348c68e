/*
 * A one-entry catalog: Read fills PreWarmConfigRef from the JSON key of the same name and starts
 * no warming itself.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class PreWarmAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference PreWarmConfigRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "PreWarmConfigRef", PreWarmConfigRef); }
};

}  // namespace corvane
