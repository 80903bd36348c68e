/*
 * A catalog of one reference, GenericPopupRef, which Read fills from the JSON data; the debug
 * popup has a separate catalog type.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class GenericPopupAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference GenericPopupRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "GenericPopupRef", GenericPopupRef); }
};

}  // namespace corvane
