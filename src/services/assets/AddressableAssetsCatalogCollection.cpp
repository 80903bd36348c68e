/*
 * Fills the catalog collection from JSON, given as a parsed value or as a file. Load checks and
 * parses the file, then runs Read on a copy that replaces the collection only once Read has
 * accepted all of it. Read walks the members of the data, not the catalogs, so a catalog the data
 * leaves out is not touched.
 */
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Console.hpp"
#include "services/config/ConfigJson.hpp"

namespace corvane {

void AddressableAssetsCatalogCollection::Read(const nlohmann::json& data, std::vector<std::string>* unknown) {
    if (!data.is_object()) return;
    const auto catalogs = Catalogs();
    for (const auto& [name, value] : data.items()) {
        bool known = false;
        for (const auto& [field, catalog] : catalogs) {
            if (name == field) {
                if (!value.is_object())
                    throw std::runtime_error("member \"" + name + "\": an object of references was expected");
                // If this raises, catalogs filled earlier in the loop keep their new values;
                // Load's copy is what hides that from its callers.
                try {
                    catalog->Read(value);
                } catch (const std::exception& error) {
                    ConfigJson::Within(name, error);
                }
                known = true;
                break;
            }
        }
        if (!known && unknown) unknown->push_back(name);
    }
}

bool AddressableAssetsCatalogCollection::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& message) {
        engine::Console::LogError(message);
        if (error) *error = message;
        return false;
    };
    std::error_code ignored;
    // On some platforms a directory opens as a stream, so it is ruled out first. The error-code
    // overload keeps a failed check from throwing.
    if (std::filesystem::is_directory(path, ignored))
        return fail("AddressableAssetsCatalogCollection: '" + path + "' is a directory, not a file");
    std::ifstream in(path);
    if (!in) return fail("AddressableAssetsCatalogCollection: cannot read '" + path + "'");
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // reports.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object())
        return fail("AddressableAssetsCatalogCollection: '" + path + "' is not a JSON object");
    std::vector<std::string> unknown;
    // Read into a copy, so a malformed file leaves the collection as it was.
    AddressableAssetsCatalogCollection read = *this;
    try {
        read.Read(data, &unknown);
    } catch (const std::exception& problem) {
        return fail("AddressableAssetsCatalogCollection: '" + path + "' cannot be read: " + problem.what());
    }
    *this = read;
    // Comes after the assignment, so a refused file logs its error and no unknown names.
    for (const std::string& name : unknown)
        engine::Console::LogWarning("AddressableAssetsCatalogCollection: unknown catalog '" + name + "' in '" + path +
                                    "'");
    return true;
}

}  // namespace corvane
