/*
 * A one-entry catalog that points to the level currency config: Read stores the reference under
 * "QorLevelCurrencyConfigRef" and does not parse the config itself.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LevelCurrencyAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorLevelCurrencyConfigRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorLevelCurrencyConfigRef", QorLevelCurrencyConfigRef);
    }
};

}  // namespace corvane
