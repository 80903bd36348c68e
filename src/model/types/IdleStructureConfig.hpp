#pragma once

#include <cstdint>

namespace corvane {

// The configuration of one level of an idle structure. The idle game builds one record per configured
// level at initialisation; components hold them shared, so a listener receives the record itself.
// Buildings, decorations and island upgrades use the derived records.
class IdleStructureConfig {
public:
    IdleStructureConfig() = default;
    explicit IdleStructureConfig(int32_t experience) : Experience(experience) {}
    virtual ~IdleStructureConfig() = default;

    // Experience granted when this level is bought.
    int32_t Experience = 0;

protected:
    IdleStructureConfig(const IdleStructureConfig&) = default;
    IdleStructureConfig& operator=(const IdleStructureConfig&) = default;
};

}  // namespace corvane
