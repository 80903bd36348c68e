/*
 * Registers the chest system with the feature, on the given contexts.
 */
#include "meta/chests/ChestsFeature.hpp"

#include <memory>

#include "meta/chests/ChestSystem.hpp"

namespace corvane {

ChestsFeature::ChestsFeature(Contexts& contexts) { Add(std::make_shared<ChestSystem>(contexts)); }

}  // namespace corvane
