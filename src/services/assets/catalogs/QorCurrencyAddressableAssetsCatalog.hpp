/*
 * Holds the single reference to the currency config, filled by Read from the JSON member of the
 * same name as the field.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorCurrencyAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorCurrencyConfigRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorCurrencyConfigRef", QorCurrencyConfigRef);
    }
};

}  // namespace corvane
