/*
 * Tells ObjectRegistry about changes to a behaviour's enabled flag, and about classes that keep
 * the default Update so that the registry can stop calling them.
 */
#include "engine/Behaviour.hpp"

#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is still stored for an unattached or dying behaviour; the registry just isn't told.
    if (!IsAlive() || destroyCalled_ || !hasObject()) return;
    if (enabled)
        ObjectRegistry::Instance().Enable(*this);
    else
        ObjectRegistry::Instance().Disable(*this);
}

void Behaviour::Update() { ObjectRegistry::Instance().MarkWithoutUpdate(*this); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && hasObject() && gameObject().activeInHierarchy();
}

}  // namespace engine
