/*
 * A catalog of one reference, QorLevelCompletePopupRef; Read looks it up by that full key,
 * including the "Qor" part, in the JSON data.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LevelQorAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorLevelCompletePopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorLevelCompletePopupRef", QorLevelCompletePopupRef);
    }
};

}  // namespace corvane
