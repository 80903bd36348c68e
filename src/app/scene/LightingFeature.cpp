/*
 * Builds the feature from a single reactive system, which does the lighting work.
 */
#include "app/scene/LightingFeature.hpp"

#include <memory>

#include "app/scene/ApplyLightingConfigSystem.hpp"

namespace corvane {

LightingFeature::LightingFeature(Contexts& contexts) { Add(std::make_shared<ApplyLightingConfigSystem>(contexts)); }

}  // namespace corvane
