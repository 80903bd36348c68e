/*
 * A one-entry catalog for the debug popup, kept apart from the generic popup's catalog and read
 * under its own key, "GenericDebugPopupRef".
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class GenericDebugPopupAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference GenericDebugPopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "GenericDebugPopupRef", GenericDebugPopupRef);
    }
};

}  // namespace corvane
