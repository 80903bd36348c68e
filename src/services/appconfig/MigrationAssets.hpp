#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane {

class PrefsToCloudMigration;
class PrefsToPrefsMigration;

// The migration lists of the app configuration's data file. Each entry is an object naming its migration
// class in "Type", with that migration's key lists ("IntKeys", "FloatKeys", "StringKeys", lists of
// strings, each optional). The system has one class of cloud migration, "QorCloudMigration", and no local
// one. An unknown class or a list of the wrong form is a load error (std::runtime_error) naming the member.
class MigrationAssets {
public:
    static std::vector<std::shared_ptr<PrefsToPrefsMigration>> ReadLocal(const nlohmann::json& data,
                                                                         const char* member);
    static std::vector<std::shared_ptr<PrefsToCloudMigration>> ReadCloud(const nlohmann::json& data,
                                                                         const char* member);
};

}  // namespace corvane
