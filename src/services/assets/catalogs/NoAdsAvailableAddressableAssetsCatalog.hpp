/*
 * A catalog of one popup reference: Read takes it from the key "NoAdsPopupRef", which is shorter
 * than the class name suggests.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class NoAdsAvailableAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference NoAdsPopupRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "NoAdsPopupRef", NoAdsPopupRef); }
};

}  // namespace corvane
