#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/features/IFeature.hpp"
#include "app/features/IGame.hpp"
#include "app/loading/Loader.hpp"
#include "services/logging/TypeName.hpp"

namespace corvane {

class AppSystems;
class Contexts;
class PerformanceService;

// One type of the program that FeatureService may instantiate: its name and, for each contract it fulfils,
// a factory. The program has no run-time type enumeration, so its feature and game types are listed once,
// in a fixed order, by ProgramTypes().
struct ProgramType {
    std::string Name;
    std::type_index Type;
    std::function<std::unique_ptr<IFeature>()> CreateFeature;  // empty when the type is not a feature
    std::function<std::unique_ptr<IGame>()> CreateGame;        // empty when the type is not a game

    // The entry of T. A type that fulfils a contract but cannot be created (abstract, or without a
    // parameterless constructor) gets a factory that throws, so building the list fails as it would when
    // instantiating it at run time.
    template <class T>
    static ProgramType Of() {
        ProgramType type{TypeName<T>(), std::type_index(typeid(T)), {}, {}};
        if constexpr (std::is_base_of_v<IFeature, T>) type.CreateFeature = Factory<T, IFeature>(type.Name);
        if constexpr (std::is_base_of_v<IGame, T>) type.CreateGame = Factory<T, IGame>(type.Name);
        return type;
    }

private:
    template <class T, class Contract>
    static std::function<std::unique_ptr<Contract>()> Factory(const std::string& name) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            return [] { return std::unique_ptr<Contract>(std::make_unique<T>()); };
        } else {
            return [name]() -> std::unique_ptr<Contract> {
                throw std::runtime_error("Cannot create an instance of " + name +
                                         ": it is abstract or has no parameterless constructor");
            };
        }
    }
};

// The program's registered types, in a stable order (defined in startup/ProgramTypes.cpp, beside the program's entry point).
const std::vector<ProgramType>& ProgramTypes();

// Finds the features and game modules of the program, creates one instance of each for the whole run and
// hands their contributions to the loading sequence and the app systems.
class FeatureService {
public:
    // The service created by the loading sequence; null before that.
    static FeatureService* Instance;

    // Times itself under FeatureService with the profiler and builds the feature list of the given types
    // (the program's are ProgramTypes(), which start-up passes). Errors of a feature's creation pass through.
    FeatureService(PerformanceService& profiler, std::vector<ProgramType> types);
    ~FeatureService();
    FeatureService(const FeatureService&) = delete;
    FeatureService& operator=(const FeatureService&) = delete;

    const std::vector<ProgramType>& Types() const { return types_; }

    // Every feature type's instance, in type order; built once and kept.
    const std::vector<IFeature*>& GetFeatures();
    // Every game type's instance, ordered by Name (plain string comparison, ties keep type order); built
    // once and kept.
    const std::vector<IGame*>& GetGames();

    // The loaders of every feature, feature by feature, each in the order the feature returns them.
    std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts& contexts);
    // Lets every feature add its systems, in feature order. A feature's error stops the walk.
    void AddSystems(Contexts& contexts, AppSystems& systems);

private:
    std::vector<ProgramType> types_;
    bool featuresBuilt_ = false;
    bool gamesBuilt_ = false;
    std::vector<std::unique_ptr<IFeature>> ownedFeatures_;
    std::vector<IFeature*> features_;
    std::vector<std::unique_ptr<IGame>> ownedGames_;
    std::vector<IGame*> games_;
};

}  // namespace corvane
