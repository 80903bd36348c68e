/*
 * Holds two references to skin configs whose names differ by one letter, QorSkinConfigRef and
 * QorSkinsConfigRef. They are separate JSON keys, so take care not to swap them.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorSkinAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorSkinConfigRef;
    engine::AssetReference QorSkinsConfigRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorSkinConfigRef", QorSkinConfigRef);
        ReadReference(data, "QorSkinsConfigRef", QorSkinsConfigRef);
    }
};

}  // namespace corvane
