/*
 * Builds the feature from a single reactive system, which sets the gravity.
 */
#include "app/scene/PhysicsFeature.hpp"

#include <memory>

#include "app/scene/ApplyPhysicsConfigSystem.hpp"

namespace corvane {

PhysicsFeature::PhysicsFeature(Contexts& contexts) { Add(std::make_shared<ApplyPhysicsConfigSystem>(contexts)); }

}  // namespace corvane
