/*
 * Assembles the idle game's systems into one feature, sharing the same contexts. The systems don't
 * call each other: one writes components and another reacts to them, so the order of the Add calls
 * decides whether a change is carried through in the same pass or has to wait for a later one.
 */
#include "idle/IdleFeature.hpp"

#include <memory>

#include "idle/IdleExperienceSystems.hpp"
#include "idle/IdleIncomeSystems.hpp"
#include "idle/IdleIslandSystems.hpp"
#include "idle/IdleSaveSystems.hpp"
#include "idle/IdleStructureConfigSystems.hpp"
#include "idle/IdleStructureSystems.hpp"
#include "idle/IdleWorldSystems.hpp"

namespace corvane {

// The experience systems keep a reference to the contexts, which therefore have to outlive the
// feature.
IdleFeature::IdleFeature(Contexts& contexts) {
    Add(std::make_shared<IdleUserDataMigrationSystem>(contexts));
    Add(std::make_shared<IdleUserDataLoadedSystem>(contexts));
    Add(std::make_shared<TotalIdleCollectUserDataSystem>(contexts));
    Add(std::make_shared<IdleInitializeIslandsSystem>(contexts));
    Add(std::make_shared<IdleInitializeButtonBlockersSystem>(contexts));
    Add(std::make_shared<IdleIslandUnlockedUserDataSystem>(contexts));
    Add(std::make_shared<IdleIslandUnlockSeenUserDataSystem>(contexts));
    Add(std::make_shared<IdleAreaLastCollectedUserDataSystem>(contexts));
    Add(std::make_shared<IdleBuildingLevelUserDataSystem>(contexts));
    Add(std::make_shared<IdleDecorationLevelUserDataSystem>(contexts));
    Add(std::make_shared<IdleIslandUpgradeLevelUserDataSystem>(contexts));
    Add(std::make_shared<IdleDecorationAdsWatchedUserDataSystem>(contexts));
    // Has to follow the systems that restore structure levels, because it sums the levels as they
    // stand at that moment. A level restored later carries no purchase flag and would stay
    // uncounted until the next recompute.
    Add(std::make_shared<IdleInitializeLevelAndExperienceSystem>(contexts));
    Add(std::make_shared<IdleUpgradeStructureWithCurrencySystem>(contexts));
    Add(std::make_shared<IdleUpgradeStructureWithAdsSystem>(contexts));
    Add(std::make_shared<IdleUpgradeStructureWithLevelsSystem>(contexts));
    Add(std::make_shared<IdleUpgradeStructureSystem>(contexts));
    Add(std::make_shared<IdleStructureConfigSystem>(contexts));
    Add(std::make_shared<IdleStructureCurrencyCostsSystem>(contexts));
    Add(std::make_shared<IdleStructureLevelCostsSystem>(contexts));
    Add(std::make_shared<IdleStructureCurrencyGainSystem>(contexts));
    Add(std::make_shared<IdleStructureAdCostsSystem>(contexts));
    Add(std::make_shared<IdleAreaCurrencyGainSystem>(contexts));
    Add(std::make_shared<IdleStructureUnlockableSystem>(contexts));
    Add(std::make_shared<IdleAreaCollectSystem>(contexts));
    Add(std::make_shared<IdleCollectTimeSystem>(contexts));
    Add(std::make_shared<IdleReadyToCollectSystem>(contexts));
    // Placed after IdleStructureConfigSystem because the award is read from the structure's
    // current config, which must already be that of the level just bought.
    Add(std::make_shared<IdleExperienceFromUpgradeSystem>(contexts));
    Add(std::make_shared<IdleReadyToCollectNotificationsSystem>(contexts));
    Add(std::make_shared<IdleGainExperienceSystem>(contexts));
    // Follows IdleGainExperienceSystem, so that experience credited in a pass is turned into
    // levels before the pass ends.
    Add(std::make_shared<IdleLevelUpSystem>(contexts));
    Add(std::make_shared<IdleStructureLockedSystem>(contexts));
    Add(std::make_shared<IdleStructureMaxedSystem>(contexts));
    Add(std::make_shared<IdleStructureUpgradableSystem>(contexts));
    Add(std::make_shared<IdleOpenWorldSystem>(contexts));
    Add(std::make_shared<IdleCloseWorldSystem>(contexts));
    Add(std::make_shared<IdleIslandLoadSystem>(contexts));
    Add(std::make_shared<IdleIslandUnloadSystem>(contexts));
    Add(std::make_shared<IdleIslandLevelUnlockSystem>(contexts));
    Add(std::make_shared<IdleIslandCameraLineSystem>(contexts));
    // Stands behind the level-up, so the reported value is the rest after the levels are paid for,
    // not the sum before.
    Add(std::make_shared<IdleUserPropertySystem>(contexts));
}

}  // namespace corvane
