/*
 * Creates a listener entity in the shared App context and remembers its owner, because destroying
 * the entity needs the same owner again.
 */
#include "ui/listeners/AppListenerEntity.hpp"

#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

AppEntity& AppListenerEntity::Create(const void* owner) {
    Release();
    _owner = owner;
    _entity = ListenerContextExtension::CreateListenerEntity(*Contexts::sharedInstance().app, owner);
    return *_entity;
}

void AppListenerEntity::Release() {
    if (_entity == nullptr) return;
    AppEntity* entity = _entity;
    // Cleared before the destroy call, so a nested Release finds null and returns.
    _entity = nullptr;
    ListenerContextExtension::DestroyListenerEntity(*entity, _owner);
}

}  // namespace corvane
