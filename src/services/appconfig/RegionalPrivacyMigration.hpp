#pragma once

#include <string>
#include <vector>

namespace corvane {

// The start of the privacy-policy migration period for a group of regions.
struct RegionalPrivacyMigration {
    std::vector<std::string> Regions;
    std::string MigrationPeriodStartUtc;

    friend bool operator==(const RegionalPrivacyMigration&, const RegionalPrivacyMigration&) = default;
};

}  // namespace corvane
