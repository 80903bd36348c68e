/*
 * Adds the hint systems in order: the one that saves changes, the one that reads after a reload,
 * then the one that removes the hint.
 */
#include "level/hint/LevelHintFeature.hpp"

#include <memory>

#include "level/hint/LevelHintUserDataLoadedSystem.hpp"
#include "level/hint/LevelHintUserDataSystem.hpp"
#include "level/hint/RemoveLevelHintSystem.hpp"

namespace corvane {

LevelHintFeature::LevelHintFeature(Contexts& contexts) {
    Add(std::make_shared<LevelHintUserDataSystem>(contexts));
    Add(std::make_shared<LevelHintUserDataLoadedSystem>(contexts));
    Add(std::make_shared<RemoveLevelHintSystem>(contexts));
}

}  // namespace corvane
