/*
 * A one-entry catalog whose Read binds BlockedRegionPopupRef to the JSON key of the same spelling;
 * renaming the member leaves the key unchanged.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class BlockedRegionsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference BlockedRegionPopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "BlockedRegionPopupRef", BlockedRegionPopupRef);
    }
};

}  // namespace corvane
