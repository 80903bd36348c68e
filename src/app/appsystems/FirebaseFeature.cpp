/*
 * Builds the feature by adding the system that subscribes to dynamic links as its child.
 */
#include "app/appsystems/FirebaseFeature.hpp"

#include <memory>

#include "app/appsystems/InitFirebaseDynamicLinksSystem.hpp"

namespace corvane {

FirebaseFeature::FirebaseFeature(Contexts& contexts) {
    Add(std::make_shared<InitFirebaseDynamicLinksSystem>(contexts));
}

}  // namespace corvane
