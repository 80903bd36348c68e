/*
 * A catalog of one reference, ColorSelectorRef, which stays default-constructed until Read is
 * given the JSON data that names it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ColorSelectorAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ColorSelectorRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "ColorSelectorRef", ColorSelectorRef); }
};

}  // namespace corvane
