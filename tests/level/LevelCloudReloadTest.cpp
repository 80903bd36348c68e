#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "level/LevelCounterSystems.hpp"
#include "level/LevelFeature.hpp"
#include "level/LevelUserDataSystems.hpp"
#include "model/gamestate/GameStateContext.hpp"

namespace corvane::leveltest {
namespace {

// A save replaced from outside: the user data gets other values, then reports it by setting CloudSaveLoaded
// again, as the backend does after a reload.
class LevelCloudReload : public LevelTest {
protected:
    int StoredInt(const std::string& key) { return userData->GetInt(key); }

    void ReplaceSave() {
        userData->SetInt("Qor.CompletedLevels", 9, true);
        userData->SetInt("Qor.HighestLevel", 9, true);
        userData->SetInt("Qor.TotalLevelStart", 40, true);
        userData->SetInt("Game.Level.Hint", 9, true);
        userData->SetString("Qor.LevelStars", R"({"1":3,"2":3})", true);
        C().app->isCloudSaveLoaded(false);
        C().app->isCloudSaveLoaded(true);
    }

    // Local changes that the systems have not stored yet.
    void ChangeLocally() {
        Game().ReplaceCompletedLevels(4);
        Game().ReplaceHighestLevel(4);
        C().gameState->ReplaceTotalLevelStarts(7);
        Game().ReplaceLevelHint(4);
    }
};

// The systems that store, count and reload two members, run in every order: the reloaded save wins over
// the pending local changes, and a level start counted in the reload frame counts on from the reloaded
// value.
TEST_F(LevelCloudReload, ReloadWinsWhateverTheOrderOfTheSystems) {
    using Make = std::shared_ptr<ecs::ISystem> (*)(Contexts&);
    const std::vector<std::pair<const char*, Make>> systems = {
        {"CompletedLevelsUserData",
         [](Contexts& c) -> std::shared_ptr<ecs::ISystem> {
             return std::make_shared<CompletedLevelsUserDataSystem>(c);
         }},
        {"CompletedLevelsLoaded",
         [](Contexts& c) -> std::shared_ptr<ecs::ISystem> {
             return std::make_shared<CompletedLevelsUserDataLoadedSystem>(c);
         }},
        {"Starts",
         [](Contexts& c) -> std::shared_ptr<ecs::ISystem> { return std::make_shared<TotalLevelStartsSystem>(c); }},
        {"StartsUserData",
         [](Contexts& c) -> std::shared_ptr<ecs::ISystem> {
             return std::make_shared<TotalLevelStartsUserDataSystem>(c);
         }},
        {"StartsLoaded",
         [](Contexts& c) -> std::shared_ptr<ecs::ISystem> {
             return std::make_shared<TotalLevelStartsUserDataLoadedSystem>(c);
         }},
    };
    std::vector<std::size_t> order(systems.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        std::string name;
        for (std::size_t i : order) name += std::string(systems[i].first) + " ";
        SCOPED_TRACE(name);
        feature = std::make_shared<Feature>();
        for (std::size_t i : order) feature->Add(systems[i].second(C()));
        feature->CommitChanges();
        feature->Initialize();
        Frame();

        ChangeLocally();
        ReplaceSave();
        Game().CreateEntity()->AddStartLevel(9);
        Frame();
        Frame();
        EXPECT_EQ(LevelService::CompletedLevels(), 9);
        EXPECT_EQ(StoredInt("Qor.CompletedLevels"), 9);
        EXPECT_EQ(C().gameState->totalLevelStarts().Value, 41);
        EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 41);

        TearDown();
        SetUp();
    } while (std::next_permutation(order.begin(), order.end()) && !HasFailure());
}

TEST_F(LevelCloudReload, PendingStoresOfTheWholeFeatureAreDropped) {
    StartFeature<LevelFeature>();
    Frame();
    Frame();
    ChangeLocally();
    ReplaceSave();
    Frame();
    Frame();
    const struct {
        const char* key;
        int expected;
    } stored[] = {
        {"Qor.CompletedLevels", 9}, {"Qor.HighestLevel", 9}, {"Qor.TotalLevelStart", 40}, {"Game.Level.Hint", 9}};
    for (const auto& s : stored) EXPECT_EQ(StoredInt(s.key), s.expected) << s.key;
    EXPECT_EQ(LevelService::HighestLevel(), 9);
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
    EXPECT_EQ(C().gameState->totalLevelStarts().Value, 40);

    // A level move after the reload starts from the reloaded progress.
    LevelService::StartCurrentLevel();
    Frame();
    EXPECT_EQ(game.provider.created.back(), 9);
    EXPECT_EQ(StoredInt("Qor.TotalLevelStart"), 41);
}

TEST_F(LevelCloudReload, StarCachesAreReadAgainBeforeTheNextChange) {
    Game().ReplaceLevelCount(50);
    Game().ReplaceHighestLevel(5);
    Game().ReplaceCompletedLevels(5);
    LevelService::SetStarsForLevel(1, 2);
    LevelService::SetStarsForLevel(3, 1);
    ReplaceSave();
    // No loaded system has run: the first star change itself reads the reloaded map.
    LevelService::SetStarsForLevel(4, 1);
    EXPECT_EQ(userData->GetString("Qor.LevelStars"), R"({"1":3,"2":3,"4":1})");
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 0);
    EXPECT_EQ(Game().qorCurrentStars().Value, 7);
}

TEST_F(LevelCloudReload, ReloadReadsNothingUntilTheFlagIsSetAgain) {
    // Set already when the feature starts: its loads read that save, no reload follows.
    C().app->isCloudSaveLoaded(true);
    StartFeature<LevelFeature>();
    Frame();
    userData->SetInt("Qor.CompletedLevels", 9, true);
    Game().ReplaceCompletedLevels(4);
    Frame();
    EXPECT_EQ(StoredInt("Qor.CompletedLevels"), 4);  // a store with no reload in between goes through
    // Cleared: nothing is read while the save is not ready.
    C().app->isCloudSaveLoaded(false);
    userData->SetInt("Qor.CompletedLevels", 9, true);
    Frame();
    EXPECT_EQ(LevelService::CompletedLevels(), 4);
    C().app->isCloudSaveLoaded(true);
    Frame();
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
}

TEST_F(LevelCloudReload, ABonusLevelKeepsItsOwnPlayRecord) {
    StartFeature<LevelFeature>();
    Frame();
    Game().ReplaceQorLevelType("Bonus");
    Game().ReplaceStartLevel(2);
    Frame();
    Game().isLevelFailed(true);
    Frame();
    ASSERT_EQ(Game().currentLevelMetaData().Data->Fails, 1);
    ReplaceSave();
    Frame();
    EXPECT_EQ(Game().currentLevelMetaData().Level, 2);
    EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 1);
    EXPECT_EQ(LevelService::CompletedLevels(), 9);  // the progress is reloaded all the same
}

}  // namespace
}  // namespace corvane::leveltest
