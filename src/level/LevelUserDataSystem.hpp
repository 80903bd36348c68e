#pragma once

#include <string>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

// The shape shared by the systems that mirror one persisted int member of the level state into the user
// data: the member is loaded when the level feature initialises and stored (marked dirty) whenever its
// component is added or replaced. `Member` names the component's context, matcher, filter, value, key and
// load (see LevelUserDataSystems.hpp).
template <class Member>
class LevelIntUserDataSystem : public ecs::ReactiveSystem<typename Member::Entity>, public ecs::IInitializeSystem {
public:
    using Entity = typename Member::Entity;

    explicit LevelIntUserDataSystem(Contexts& contexts)
        : ecs::ReactiveSystem<Entity>(Member::Context(contexts), Member::Matcher().Added()), _contexts(contexts) {}

    std::string Key() const { return Member::Key(); }
    void Initialize() override { Member::Load(); }

protected:
    bool Filter(Entity& entity) override { return Member::Filter(entity); }
    void Execute(std::vector<Entity*>& /*entities*/) override {
        // A reload not yet read replaces the value first: a change of the old save is never stored.
        LevelService::CatchUpWithReload();
        if (!Member::Has(_contexts)) return;
        LevelService::UserData().SetInt(Key(), Member::Value(_contexts), true);
        Member::AfterStore(_contexts);
    }

    Contexts& _contexts;
};

// Loads a persisted member again whenever the user data reports a (cloud) reload. The member is read
// together with the rest of the level state (LevelService::CatchUpWithReload), once per reload, by
// whichever level system comes first in the frame: a later one, this included, then finds it read and
// must not read again, or it would drop a change made since on the reloaded value.
class LevelUserDataLoadedSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit LevelUserDataLoadedSystem(Contexts& contexts)
        : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::CloudSaveLoaded().Added()), _contexts(contexts) {}

protected:
    bool Filter(AppEntity& entity) override { return entity.isCloudSaveLoaded(); }
    void Execute(std::vector<AppEntity*>& /*entities*/) override { LevelService::CatchUpWithReload(); }

    Contexts& _contexts;
};

}  // namespace corvane
