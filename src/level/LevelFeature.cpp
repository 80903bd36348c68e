/*
 * Assembles the level systems in one constructor: two go into other features through Insert, the
 * rest become children of this one through Add. The order of the Add calls is part of the
 * behaviour, since systems further down use values that earlier ones load, publish or replace.
 */
#include "level/LevelFeature.hpp"

#include <memory>

#include "consent/att/ConsentAlertFeature.hpp"
#include "app/appsystems/DynamicLinkSystems.hpp"
#include "level/HighestLevelSystem.hpp"
#include "level/InitializeLevelProviderSystem.hpp"
#include "level/LevelBlockAdsSystem.hpp"
#include "level/LevelCompleteSystem.hpp"
#include "level/LevelCounterSystems.hpp"
#include "level/LevelDynamicLinkProcessor.hpp"
#include "level/LevelFailedSystem.hpp"
#include "level/LevelTimerSystem.hpp"
#include "level/LevelUserDataMigrationSystem.hpp"
#include "level/LevelUserDataSystems.hpp"
#include "level/StartLevelSystem.hpp"
#include "level/SwitchLevelProviderSystem.hpp"
#include "level/TrackLevelStartedSystem.hpp"
#include "level/hint/LevelHintFeature.hpp"
#include "level/round/ShowConsentAlertAfterLevelSystem.hpp"
#include "consent/att/ShowConsentAlertSystem.hpp"
#include "consent/att/TrackConsentAlertConfigSystem.hpp"
#include "app/appsystems/TrackDynamicLinkSystem.hpp"
#include "services/deeplinks/DynamicLinkProcessorSystem.hpp"

namespace corvane {

LevelFeature::LevelFeature(Contexts& contexts) {
    // The first type names the host feature, so this system belongs to ConsentAlertFeature and not
    // to the list below.
    Insert<ConsentAlertFeature, TrackConsentAlertConfigSystem, ShowConsentAlertSystem>(
        std::make_shared<ShowConsentAlertAfterLevelSystem>(contexts));
    Insert<DynamicLinkSystems, TrackDynamicLinkSystem>(
        std::make_shared<DynamicLinkProcessorSystem<LevelDynamicLinkProcessor>>(contexts));

    // Migration stands ahead of the loading systems below, so that stored values are moved before
    // they are read.
    Add(std::make_shared<LevelUserDataMigrationSystem>(contexts));
    Add(std::make_shared<SwitchLevelProviderSystem>(contexts));
    // Stored values come as a pair of systems, one that stores replacements and one for the loaded
    // value.
    Add(std::make_shared<HighestLevelUserDataSystem>(contexts));
    Add(std::make_shared<HighestLevelUserDataLoadedSystem>(contexts));
    Add(std::make_shared<CompletedLevelsUserDataSystem>(contexts));
    Add(std::make_shared<CompletedLevelsUserDataLoadedSystem>(contexts));
    Add(std::make_shared<CurrentLevelMetaDataUserDataSystem>(contexts));
    Add(std::make_shared<CurrentLevelMetaDataUserDataLoadedSystem>(contexts));
    // The provider publishes LevelCount, which LevelService reads without a fallback when it
    // clamps a level or tests for the level cap. The systems that start and finish levels
    // therefore stand after it.
    Add(std::make_shared<InitializeLevelProviderSystem>(contexts));
    Add(std::make_shared<LevelHintFeature>(contexts));
    Add(std::make_shared<LevelTimerSystem>(contexts));
    Add(std::make_shared<TrackLevelStartedSystem>(contexts));
    Add(std::make_shared<StartLevelSystem>(contexts));
    Add(std::make_shared<HighestLevelSystem>(contexts));
    Add(std::make_shared<LevelBlockAdsSystem>(contexts));
    // Both end systems stand after StartLevelSystem and ahead of the counters, so a loss is
    // already in the play record when the counters have their turn.
    Add(std::make_shared<LevelFailedSystem>(contexts));
    Add(std::make_shared<LevelCompleteSystem>(contexts));
    Add(std::make_shared<TotalLevelUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelUserDataLoadedSystem>(contexts));
    // The counter precedes its storing system, so that a new value is there to collect when the
    // storing system's turn comes in the same pass.
    Add(std::make_shared<TotalLevelStartsSystem>(contexts));
    Add(std::make_shared<TotalLevelStartsUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelStartsUserDataLoadedSystem>(contexts));
    // The first-session companion has no counting system of its own: TotalLevelStartsSystem raises
    // both values, so only the storage pair is added.
    Add(std::make_shared<TotalLevelStartsFirstSessionUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelStartsFirstSessionUserDataLoadedSystem>(contexts));
    Add(std::make_shared<TotalLevelCompletesSystem>(contexts));
    Add(std::make_shared<TotalLevelCompletesUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelCompletesUserDataLoadedSystem>(contexts));
    Add(std::make_shared<TotalLevelCompletesFirstSessionUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelCompletesFirstSessionUserDataLoadedSystem>(contexts));
    // This counter reads the play record as well as the start request, so it needs the systems
    // that keep that record ahead of it.
    Add(std::make_shared<TotalLevelRetriesSystem>(contexts));
    Add(std::make_shared<TotalLevelRetriesUserDataSystem>(contexts));
    Add(std::make_shared<TotalLevelRetriesUserDataLoadedSystem>(contexts));
}

}  // namespace corvane
