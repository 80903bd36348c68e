/*
 * Adds the loading system first and corvane::SkinFeature, a different class of the same name,
 * second, on one Contexts.
 */
#include "puzzle/skins/SkinFeature.hpp"

#include <memory>

#include "meta/skins/SkinFeature.hpp"
#include "puzzle/skins/InitializeSkinFeatureSystem.hpp"

namespace Qor {

SkinFeature::SkinFeature(corvane::Contexts& contexts) {
    Add(std::make_shared<InitializeSkinFeatureSystem>(contexts));
    Add(std::make_shared<corvane::SkinFeature>(contexts));
}

}  // namespace Qor
