/*
 * Assembles the skin systems into one list, with the selection report added through a virtual
 * step.
 */
#include "meta/skins/SkinFeature.hpp"

#include <memory>

#include "meta/skins/SkinRuleSystems.hpp"
#include "meta/skins/SkinUserDataSystems.hpp"

namespace corvane {

SkinFeature::SkinFeature(Contexts& contexts) { Build(contexts); }

// Adds nothing, so that a subclass can call Build itself. While the base constructor runs, a
// virtual call reaches only SkinFeature's own AddTrackSkinSelectedSystem, so the public
// constructor would pass over an override.
SkinFeature::SkinFeature(Contexts&, Deferred) {}

void SkinFeature::Build(Contexts& contexts) {
    Add(std::make_shared<SkinInitializeSystem>(contexts));
    Add(std::make_shared<SkinsUserDataMigrationSystem>(contexts));
    Add(std::make_shared<SkinsUserDataLoadedSystem>(contexts));
    Add(std::make_shared<SkinSeenUserDataSystem>(contexts));
    Add(std::make_shared<SkinUnlockedUserDataSystem>(contexts));
    Add(std::make_shared<SelectedSkinUserDataSystem>(contexts));
    Add(std::make_shared<SkinUnlockableUserDataSystem>(contexts));
    Add(std::make_shared<SkinTimeUnlockUserDataSystem>(contexts));
    Add(std::make_shared<SkinProgressPreviousSkinUserDataSystem>(contexts));
    Add(std::make_shared<SkinProgressCurrentSkinUserDataSystem>(contexts));
    Add(std::make_shared<SkinProgressUserDataSystem>(contexts));
    // Added ahead of the price, unseen marker and unlock tracking systems, which react to the
    // SkinUnlocked flag that this one sets.
    Add(std::make_shared<SkinLevelUnlockSystem>(contexts));
    Add(std::make_shared<PreviousSelectedSkinUserDataSystem>(contexts));
    Add(std::make_shared<SkinCostSystem>(contexts));
    Add(std::make_shared<UnseenSkinsSystem>(contexts));
    Add(std::make_shared<SkinTimeUnlockSystem>(contexts));
    AddTrackSkinSelectedSystem(contexts);
    Add(std::make_shared<TrackSkinUnlockedSystem>(contexts));
}

void SkinFeature::AddTrackSkinSelectedSystem(Contexts& contexts) {
    Add(std::make_shared<TrackSkinSelectedSystem>(contexts));
}

}  // namespace corvane
