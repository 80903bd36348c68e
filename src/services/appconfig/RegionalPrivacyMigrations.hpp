#pragma once

#include <vector>

#include "services/appconfig/RegionalPrivacyMigration.hpp"

namespace corvane {

// Per group of regions, the start of the privacy-policy migration (JSON member "regionalPrivacyMigrations").
struct RegionalPrivacyMigrations {
    std::vector<RegionalPrivacyMigration> regionalPrivacyMigrations;

    friend bool operator==(const RegionalPrivacyMigrations&, const RegionalPrivacyMigrations&) = default;
};

}  // namespace corvane
