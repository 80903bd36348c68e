/*
 * A catalog of one popup reference: Read takes ForceUpdatePopupRef from the JSON data through the
 * same ReadReference helper as its sibling catalogs.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ForceUpdateAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ForceUpdatePopupRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "ForceUpdatePopupRef", ForceUpdatePopupRef); }
};

}  // namespace corvane
