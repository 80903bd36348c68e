#pragma once

#include "services/config/ISkinsConfig.hpp"

#include <memory>
#include <vector>

namespace Qor {
class PlaceableSkinData;
class EnvironmentSkinData;
}  // namespace Qor

namespace corvane {

// The puzzle game's skin catalogue, split by skin type.
class IQorSkinsConfig : public virtual ISkinsConfig {
public:
    virtual const std::vector<std::shared_ptr<Qor::PlaceableSkinData>>& PlaceableSkins() const = 0;
    virtual const std::vector<std::shared_ptr<Qor::EnvironmentSkinData>>& EnvironmentSkins() const = 0;
};

}  // namespace corvane
