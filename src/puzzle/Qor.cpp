/*
 * Registers the module's assets on construction, and builds the level provider and the feature
 * tree on the shared contexts only when first asked for.
 */
#include "puzzle/Qor.hpp"

#include "model/Contexts.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "puzzle/GameFeatures.hpp"
#include "puzzle/QorAssets.hpp"

namespace Qor {

Qor::Qor() { corvane::QorAssets::Register(); }

Qor::~Qor() = default;

// The module keeps ownership; callers must not delete the pointer or use it after the module is
// gone.
corvane::ILevelProvider* Qor::LevelProvider() {
    if (!levelProvider_)
        levelProvider_ = std::make_unique<corvane::CustomLevelProvider>(corvane::Contexts::sharedInstance());
    return levelProvider_.get();
}

std::shared_ptr<corvane::Feature> Qor::ViewBarrierSystems() {
    if (!viewBarrierSystems_)
        viewBarrierSystems_ = std::make_shared<corvane::GameFeatures>(corvane::Contexts::sharedInstance());
    return viewBarrierSystems_;
}

}  // namespace Qor
