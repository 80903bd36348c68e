/*
 * Holds the single reference to the reachability popup, which is default-constructed until Read
 * takes it from the JSON key of the same name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ReachabilityAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ReachabilityPopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "ReachabilityPopupRef", ReachabilityPopupRef);
    }
};

}  // namespace corvane
