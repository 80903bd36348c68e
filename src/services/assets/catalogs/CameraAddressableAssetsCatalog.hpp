/*
 * A catalog of one reference, QorCameraRef, filled when Read is called with the catalog's JSON
 * data and default-constructed until then.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class CameraAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorCameraRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorCameraRef", QorCameraRef); }
};

}  // namespace corvane
