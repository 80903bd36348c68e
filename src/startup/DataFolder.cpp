/*
 * Finds the data folder by looking for a marker file, so an unrelated folder named "data" is
 * passed over; a folder given by the caller is returned unchecked.
 */
#include "startup/DataFolder.hpp"

#include <filesystem>

namespace corvane {
namespace {

bool IsDataFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::exists(folder / "addressables" / "catalog.json", ignored);
}

}  // namespace

std::string DataFolder::Find(const std::string& given, const char* executable) {
    if (!given.empty()) return given;
    if (IsDataFolder("data")) return std::filesystem::absolute("data").string();
    std::error_code ignored;
    std::filesystem::path at =
        std::filesystem::weakly_canonical(std::filesystem::path(executable), ignored).parent_path();
    // Stops at the root, which is its own parent and is not searched.
    for (; !at.empty() && at != at.parent_path(); at = at.parent_path())
        if (IsDataFolder(at / "data")) return (at / "data").string();
    return "data";
}

}  // namespace corvane
