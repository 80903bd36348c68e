/*
 * Holds the single reference to the login screen; the JSON key is QorLoginScreenRef and does not
 * carry the catalog's PlayFab name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorPlayFabAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorLoginScreenRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorLoginScreenRef", QorLoginScreenRef); }
};

}  // namespace corvane
