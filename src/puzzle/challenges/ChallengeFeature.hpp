#pragma once

#include "app/systems/Feature.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// The challenge levels inside the game's system tree: the lives first, then the challenge entities, the
// migration of old saves, loading and writing the saves, availability, unlock, start and end, the Moves mode,
// and last the flood-fill wave and its win check.
//
// A game that puts its own start or unlock system in their places derives from this class, uses the deferred
// constructor and calls AddSystems in its own constructor, so that its overrides are the ones called.
class ChallengeFeature : public Feature {
    ECS_SYSTEM_NAME("ChallengeFeature")

public:
    explicit ChallengeFeature(Contexts& contexts);

protected:
    struct Deferred {};
    ChallengeFeature(Contexts& contexts, Deferred) : _contexts(contexts) {}
    void AddSystems();

    virtual void AddStartChallengeSystem(Contexts& contexts);
    virtual void AddChallengeUnlockSystem(Contexts& contexts);

private:
    Contexts& _contexts;
};

}  // namespace corvane
