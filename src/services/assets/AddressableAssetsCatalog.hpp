#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/config/ConfigJson.hpp"

namespace corvane {

// Base of every feature's catalog: a data asset whose fields are asset references.
class AddressableAssetsCatalog {
public:
    virtual ~AddressableAssetsCatalog() = default;

    // Fills the reference fields from an object of field name to address; missing fields stay empty. A field
    // that is not an address (a string), or a list that is not a list of them, throws std::runtime_error
    // naming the field.
    virtual void Read(const nlohmann::json& data) = 0;

    // Editor tooling only; nothing to do in the application.
    void RelinkEditorAssetReferences() {}

protected:
    static void ReadReference(const nlohmann::json& data, const char* field, engine::AssetReference& reference) {
        if (!data.is_object() || !data.contains(field)) return;
        if (!data[field].is_string()) ConfigJson::Fail(field, "an address (a string)", data[field]);
        reference = engine::AssetReference(data[field].get<std::string>());
    }
    static void ReadList(const nlohmann::json& data, const char* field, std::vector<engine::AssetReference>& list) {
        if (!data.is_object() || !data.contains(field)) return;
        const nlohmann::json& addresses = data[field];
        if (!addresses.is_array()) ConfigJson::Fail(field, "a list of addresses", addresses);
        std::vector<engine::AssetReference> read;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (!addresses[i].is_string())
                ConfigJson::Fail(ConfigJson::Item(field, i), "an address (a string)", addresses[i]);
            read.emplace_back(addresses[i].get<std::string>());
        }
        list = std::move(read);
    }
};

}  // namespace corvane
