/*
 * Reaches the transform through the owning game object, so the component must be attached first,
 * and makes the default Clone throw.
 */
#include "engine/Component.hpp"

#include <stdexcept>
#include <typeinfo>

#include "engine/GameObject.hpp"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

std::unique_ptr<Component> Component::Clone() const {
    // typeid of *this names the derived class that lacks an override.
    throw std::logic_error(std::string("component cannot be copied by Instantiate (no Clone): ") +
                           typeid(*this).name());
}

}  // namespace engine
