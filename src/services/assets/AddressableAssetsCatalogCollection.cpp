#include "services/assets/AddressableAssetsCatalogCollection.hpp"

#include <cstring>
#include <fstream>

#include "engine/Console.hpp"

namespace corvane {

void AddressableAssetsCatalogCollection::Read(const nlohmann::json& data, std::vector<std::string>* unknown) {
    if (!data.is_object()) return;
    const auto catalogs = Catalogs();
    for (const auto& [name, value] : data.items()) {
        bool known = false;
        for (const auto& [field, catalog] : catalogs) {
            if (name == field) {
                catalog->Read(value);
                known = true;
                break;
            }
        }
        if (!known && unknown) unknown->push_back(name);
    }
}

bool AddressableAssetsCatalogCollection::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Console::LogError("AddressableAssetsCatalogCollection: cannot read '" + path + "'");
        return false;
    }
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Console::LogError("AddressableAssetsCatalogCollection: '" + path + "' is not a JSON object");
        return false;
    }
    std::vector<std::string> unknown;
    Read(data, &unknown);
    for (const std::string& name : unknown)
        engine::Console::LogWarning("AddressableAssetsCatalogCollection: unknown catalog '" + name + "' in '" + path + "'");
    return true;
}

}  // namespace corvane
