#pragma once

#include <memory>
#include <vector>

#include "services/config/SkinPage.hpp"

namespace corvane {

class SkinData;

// The skin catalogue.
class ISkinsConfig {
public:
    virtual ~ISkinsConfig() = default;

    // Every skin record of the catalogue, in catalogue order; skin entities share these records.
    virtual const std::vector<std::shared_ptr<SkinData>>& GetSkins() const = 0;
    // The pages of the skin screen, in tab order.
    virtual const SkinPageList& SkinPages() const = 0;

protected:
    ISkinsConfig() = default;
    ISkinsConfig(const ISkinsConfig&) = default;
    ISkinsConfig& operator=(const ISkinsConfig&) = default;
};

}  // namespace corvane
