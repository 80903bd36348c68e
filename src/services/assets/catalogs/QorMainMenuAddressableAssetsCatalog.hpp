/*
 * Holds the single reference to the main menu, default-constructed until Read fills it from the
 * JSON key of the same name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorMainMenuAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorMainMenuRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorMainMenuRef", QorMainMenuRef); }
};

}  // namespace corvane
