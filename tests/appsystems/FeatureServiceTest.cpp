/*
 * Checks how FeatureService turns a list of program types into live features and games, and what
 * it passes on from them. The types come either from ProgramTypes(), which describes the real
 * program, or from small test classes that carry a chosen name or count their calls. Most tests
 * create their own service on the stack; the fixture supplies the contexts and, for the test
 * without features, the app systems.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "app/features/FeatureService.hpp"
#include "puzzle/Qor.hpp"
#include "startup/LocalBackendFeature.hpp"

using namespace corvane;

namespace {

class NamedGame : public IGame {
public:
    NamedGame(std::string name, std::string tag) : tag(std::move(tag)), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    std::shared_ptr<Feature> ViewBarrierSystems() override { return nullptr; }
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override {}

    // Holds the type name, which tells two games with the same Name() apart.
    const std::string tag;

private:
    std::string name_;
};

// Filled in by hand because the factory has to pass constructor arguments. It captures both
// strings by value, since it runs after this function has returned.
ProgramType GameType(std::string typeName, std::string gameName) {
    return ProgramType{typeName, typeid(NamedGame), {}, [gameName, typeName] {
                           return std::make_unique<NamedGame>(gameName, typeName);
                       }};
}

// Extra stays pure and the IFeature methods are not overridden, so no object of this type can be
// created.
class AbstractFeature : public IFeature {
public:
    virtual void Extra() = 0;
};

class CountingFeature : public IFeature {
public:
    std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts&) override {
        ++asked;
        return {};
    }
    void AddSystems(Contexts&, AppSystems&) override {}
    IFeatureSettingsView* InstantiateSettingsSection(engine::Transform*) override { return nullptr; }
    void OnDestroySettingsSection() override {}
    // Number of GetLoaders calls, by which a test can tell whether the service caches the loaders.
    int asked = 0;
};

std::vector<std::string> GameNames(FeatureService& service) {
    std::vector<std::string> names;
    for (IGame* game : service.GetGames()) names.push_back(game->Name());
    return names;
}

}  // namespace

class FeatureServiceTest : public AppFixture {};

TEST_F(FeatureServiceTest, ProgramHasTheLocalBackendFeatureAndTheQorGame) {
    PerformanceService profiler;
    FeatureService service(profiler, ProgramTypes());
    // Fatal on a mismatch, because the next check indexes the list.
    ASSERT_EQ(service.GetFeatures().size(), 1u);
    EXPECT_NE(dynamic_cast<LocalBackendFeature*>(service.GetFeatures()[0]), nullptr);
    EXPECT_EQ(GameNames(service), std::vector<std::string>{"Qor"});
    EXPECT_NE(dynamic_cast<Qor::Qor*>(service.GetGames()[0]), nullptr);
    // The backend's two start-up loaders, in the order the feature gives them.
    std::vector<std::string> loaders;
    for (const auto& loader : service.GetLoaders(*contexts)) loaders.push_back(loader->TypeName());
    EXPECT_EQ(loaders, (std::vector<std::string>{"CreateLocalBackendLoader", "LocalBackendUserDataLoader"}));
}

TEST_F(FeatureServiceTest, GamesAreOrderedByNameAsPlainStringsAndTiesKeepTypeOrder) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> expected;
    };
    // In the second case the first letters have the codes 98, 66 and 97, so b, B, a sorts to B, a,
    // b.
    const std::vector<Case> cases = {
        {{"B", "A"}, {"A", "B"}},
        {{"b", "B", "a"}, {"B", "a", "b"}},  // byte order: upper case first
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ProgramType> types;
        for (const auto& name : c.names) types.push_back(GameType("Type" + name, name));
        PerformanceService profiler;
        FeatureService service(profiler, std::move(types));
        EXPECT_EQ(GameNames(service), c.expected);
    }

    // Equal names: the type listed first stays first.
    PerformanceService profiler;
    // A sorts to the front, which leaves the two games named X at indexes 1 and 2. Only an
    // ordering that keeps ties in place puts First before Second.
    FeatureService service(profiler, {GameType("First", "X"), GameType("Middle", "A"), GameType("Second", "X")});
    ASSERT_EQ(service.GetGames().size(), 3u);
    EXPECT_EQ(static_cast<NamedGame*>(service.GetGames()[1])->tag, "First");
    EXPECT_EQ(static_cast<NamedGame*>(service.GetGames()[2])->tag, "Second");
}

TEST_F(FeatureServiceTest, ListsAreBuiltOnceAndLoadersAskedEveryCall) {
    PerformanceService profiler;
    FeatureService service(profiler, {ProgramType::Of<CountingFeature>(), GameType("G", "G")});
    // Copies of the pointer lists: comparing them with a later call shows that the same objects
    // come back, not new ones with equal names.
    const auto features = service.GetFeatures();
    const auto games = service.GetGames();
    EXPECT_EQ(service.GetFeatures(), features);
    EXPECT_EQ(service.GetGames(), games);
    auto& counting = static_cast<CountingFeature&>(*features[0]);
    service.GetLoaders(*contexts);
    service.GetLoaders(*contexts);
    EXPECT_EQ(counting.asked, 2);
}

TEST_F(FeatureServiceTest, NoFeatureMeansNoLoadersAndNoSystems) {
    PerformanceService profiler;
    FeatureService service(profiler, {});
    EXPECT_TRUE(service.GetFeatures().empty());
    EXPECT_TRUE(service.GetLoaders(*contexts).empty());
    BuildApp({});
    const auto before = app->AllSystems().size();
    // This is the fixture's service, built from no types. BuildApp has called it once already, and
    // the repeat must add nothing either.
    features->AddSystems(*contexts, *app);
    app->CommitChanges();
    EXPECT_EQ(app->AllSystems().size(), before);
}

TEST_F(FeatureServiceTest, AFeatureThatCannotBeCreatedFailsTheConstruction) {
    PerformanceService profiler;
    // Naming an abstract type compiles, so the mistake shows only at run time, as this exception.
    EXPECT_THROW(FeatureService(profiler, {ProgramType::Of<AbstractFeature>()}), std::runtime_error);
}
