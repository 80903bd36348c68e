/*
 * Holds the single reference to the idle config, which Read looks up in the JSON under the field's
 * own name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorIdleAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorIdleConfigRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorIdleConfigRef", QorIdleConfigRef); }
};

}  // namespace corvane
