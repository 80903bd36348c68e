/*
 * Restricts a pre-warm group to Android by asking for the runtime platform on each call.
 */
#include "services/prewarm/ExamplePreWarmGroup.hpp"

#include "engine/Application.hpp"

namespace corvane {

bool ExamplePreWarmGroup::Predicate() const {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

}  // namespace corvane
