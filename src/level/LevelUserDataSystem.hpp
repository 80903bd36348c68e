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
        if (!Member::Has(_contexts)) return;
        LevelService::UserData().SetInt(Key(), Member::Value(_contexts), true);
        Member::AfterStore(_contexts);
    }

    Contexts& _contexts;
};

// Loads a persisted member again whenever the user data reports a (cloud) reload.
template <void (*Load)()>
class LevelUserDataLoadedSystem : public ecs::ReactiveSystem<AppEntity> {
public:
    explicit LevelUserDataLoadedSystem(Contexts& contexts)
        : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::CloudSaveLoaded().Added()), _contexts(contexts) {}

protected:
    bool Filter(AppEntity& entity) override { return entity.isCloudSaveLoaded(); }
    void Execute(std::vector<AppEntity*>& /*entities*/) override { Load(); }

    Contexts& _contexts;
};

}  // namespace corvane
