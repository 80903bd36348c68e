#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

class IBackendUserData;

// Moves the level values that older installations kept in the device preferences into the user data,
// puts the stored progress on CurrentLevel before the first level starts and marks the progress keys
// important. The first system of the level feature to initialise.
class LevelUserDataMigrationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("LevelUserDataMigrationSystem")

public:
    // `prefs`: the device preferences (the engine's store when none is given).
    explicit LevelUserDataMigrationSystem(Contexts& contexts, engine::PlayerPrefsStore* prefs = nullptr);
    void Initialize() override;
    void MarkImportantValues(IBackendUserData& userData);

private:
    Contexts& _contexts;
    engine::PlayerPrefsStore* _prefs;
};

}  // namespace corvane
