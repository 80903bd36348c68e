#pragma once

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

class IBackendUserData;

// Brings the lives and the per-field challenge state of earlier versions into the user data: the three life
// values move over, and every challenge without a save object gets one built from its old preference keys
// (which stay where they are). Every challenge key is then marked important.
class ChallengeUserDataMigrationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("ChallengeUserDataMigrationSystem")

public:
    explicit ChallengeUserDataMigrationSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;
    void MarkImportantValues(IBackendUserData& userData);

private:
    Contexts& _contexts;
};

}  // namespace corvane
