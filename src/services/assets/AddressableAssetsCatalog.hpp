#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"

namespace corvane {

// Base of every feature's catalog: a data asset whose fields are asset references.
class AddressableAssetsCatalog {
public:
    virtual ~AddressableAssetsCatalog() = default;

    // Fills the reference fields from an object of field name to address; missing fields stay empty.
    virtual void Read(const nlohmann::json& data) = 0;

    // Editor tooling only; nothing to do in the application.
    void RelinkEditorAssetReferences() {}

protected:
    static void ReadReference(const nlohmann::json& data, const char* field, engine::AssetReference& reference) {
        if (data.is_object() && data.contains(field) && data[field].is_string())
            reference = engine::AssetReference(data[field].get<std::string>());
    }
    static void ReadList(const nlohmann::json& data, const char* field, std::vector<engine::AssetReference>& list) {
        if (!data.is_object() || !data.contains(field) || !data[field].is_array()) return;
        list.clear();
        for (const nlohmann::json& address : data[field])
            if (address.is_string()) list.emplace_back(address.get<std::string>());
    }
};

}  // namespace corvane
