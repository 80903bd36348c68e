/*
 * Holds the single reference to the game UI; it is default-constructed until Read takes it from
 * the catalog's JSON.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorGameUiAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorGameUiRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorGameUiRef", QorGameUiRef); }
};

}  // namespace corvane
