/*
 * A catalog of one reference, LifeStorePopupViewRef, whose key in the JSON data includes "View",
 * unlike the popup keys of sibling catalogs.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LivesAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference LifeStorePopupViewRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "LifeStorePopupViewRef", LifeStorePopupViewRef);
    }
};

}  // namespace corvane
