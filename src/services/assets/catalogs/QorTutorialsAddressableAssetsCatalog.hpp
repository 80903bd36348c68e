/*
 * Holds the single reference to the tutorial view; its JSON key is TutorialViewRef, without the
 * Qor prefix of the class name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorTutorialsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference TutorialViewRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "TutorialViewRef", TutorialViewRef); }
};

}  // namespace corvane
