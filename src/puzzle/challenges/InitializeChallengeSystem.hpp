#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// Builds one Game entity per challenge with its unlock level, cost and reward, then lets the level provider
// add the challenge's mode and data. Each series takes its explicit remote list first and eases the rest
// from its configured step towards its end step.
class InitializeChallengeSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeChallengeSystem")

public:
    explicit InitializeChallengeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

    // The last difference of the list when it has two entries or more, else the configured step `level`.
    static int GetStartIncrement(int level, const std::vector<int>& levelValues);
    // The next value of a series: `currentLevel` plus a step that eases from `startIncrement` towards
    // `endIncrement` over the challenges after the list's `startLevel` entries, always a multiple of
    // `increments`. Uses the challenge count of the running Initialize.
    int GetLevelValue(int level, float endIncrement, int increments, int startIncrement, int currentLevel,
                      int startLevel) const;
    // The eased step on its own: quadratic ease-in-out from startValue by deltaValue over endLevel levels.
    static float EaseLevelIncrement(float level, float startValue, float deltaValue, float endLevel);

private:
    Contexts& _contexts;
    int _count = 0;
};

}  // namespace corvane
