/*
 * Adds the configuration system ahead of the framework's idle feature, so the configuration is
 * stored before that feature initialises.
 */
#include "idle/qor/IdleFeature.hpp"

#include <memory>

#include "idle/IdleFeature.hpp"
#include "idle/qor/InitializeIdleFeatureSystem.hpp"

namespace Qor {

IdleFeature::IdleFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<InitializeIdleFeatureSystem>(contexts));
    Add(std::make_shared<corvane::IdleFeature>(contexts));
}

}  // namespace Qor
