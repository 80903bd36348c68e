/*
 * A catalog of one reference to the physics config; Read records the reference and leaves the
 * config's own contents to others.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class PhysicsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorPhysicsConfigRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "QorPhysicsConfigRef", QorPhysicsConfigRef); }
};

}  // namespace corvane
