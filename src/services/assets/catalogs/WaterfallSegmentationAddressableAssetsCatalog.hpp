/*
 * Holds the single reference to the waterfall segmentation config, default-constructed until Read
 * fills it from the JSON key of the same name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class WaterfallSegmentationAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference WaterfallSegmentationConfigRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "WaterfallSegmentationConfigRef", WaterfallSegmentationConfigRef);
    }
};

}  // namespace corvane
