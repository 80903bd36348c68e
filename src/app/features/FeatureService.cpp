/*
 * Turns the registered type list into live feature and game instances and passes on what the
 * features contribute. Features are built during construction, games on the first GetGames call.
 * Both lists are then kept: one vector owns the objects, and a second one holds raw pointers to
 * them for callers. Those pointers are therefore valid only as long as the service lives.
 */
#include "app/features/FeatureService.hpp"

#include <algorithm>

#include "services/profiling/PerformanceService.hpp"

namespace corvane {

FeatureService* FeatureService::Instance = nullptr;

FeatureService::FeatureService(PerformanceService& profiler, std::vector<ProgramType> types)
    : types_(std::move(types)) {
    profiler.StartWatch<FeatureService>();
    GetFeatures();
    profiler.StopWatch<FeatureService>();
}

FeatureService::~FeatureService() {
    // Another service may have been published since, and its pointer must survive this destructor.
    if (Instance == this) Instance = nullptr;
}

const std::vector<IFeature*>& FeatureService::GetFeatures() {
    if (!featuresBuilt_) {
        // Filling a local list first means that a factory that throws leaves the members untouched
        // and featuresBuilt_ false, so a later call starts again from the first type.
        std::vector<std::unique_ptr<IFeature>> owned;
        for (const ProgramType& type : types_) {
            if (type.CreateFeature) owned.push_back(type.CreateFeature());
        }
        ownedFeatures_ = std::move(owned);
        features_.clear();
        for (const auto& feature : ownedFeatures_) features_.push_back(feature.get());
        featuresBuilt_ = true;
    }
    return features_;
}

const std::vector<IGame*>& FeatureService::GetGames() {
    if (!gamesBuilt_) {
        std::vector<std::unique_ptr<IGame>> owned;
        for (const ProgramType& type : types_) {
            if (type.CreateGame) owned.push_back(type.CreateGame());
        }
        // Names are read once: a game's Name is not expected to vary, but sorting must not depend on that.
        std::vector<std::pair<std::string, std::unique_ptr<IGame>>> named;
        named.reserve(owned.size());
        for (auto& game : owned) {
            std::string name = game->Name();
            named.emplace_back(std::move(name), std::move(game));
        }
        // Types whose games are named "B", "A", "B" come out as "A", then the two "B" games in
        // type order.
        std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ownedGames_.clear();
        games_.clear();
        for (auto& entry : named) {
            // The raw pointer has to be taken before the move below, which leaves entry.second
            // null.
            games_.push_back(entry.second.get());
            ownedGames_.push_back(std::move(entry.second));
        }
        gamesBuilt_ = true;
    }
    return games_;
}

std::vector<std::unique_ptr<Loader>> FeatureService::GetLoaders(Contexts& contexts) {
    std::vector<std::unique_ptr<Loader>> loaders;
    for (IFeature* feature : GetFeatures()) {
        for (auto& loader : feature->GetLoaders(contexts)) loaders.push_back(std::move(loader));
    }
    return loaders;
}

void FeatureService::AddSystems(Contexts& contexts, AppSystems& systems) {
    for (IFeature* feature : GetFeatures()) feature->AddSystems(contexts, systems);
}

}  // namespace corvane
