#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/SceneManager.hpp"

using namespace engine;

class SceneManagerTest : public UiTest {};

TEST_F(SceneManagerTest, AdditiveLoadFinishesNextFrameAndUnloadRemovesOnlyItsObjects) {
    std::vector<std::string> events;
    SceneManager::RegisterScene("Idle World Scene", [] {
        auto* root = GameObject::Create("World");
        GameObject::Create("Island")->transform().SetParent(&root->transform());
        GameObject::Create("Light");
    });
    SceneManager::AddSceneLoaded([&](Scene s, LoadSceneMode mode) {
        events.push_back("loaded " + s.name() + (mode == LoadSceneMode::Additive ? " additive" : ""));
    });
    SceneManager::AddSceneUnloaded([&](Scene s) { events.push_back("unloaded " + s.name()); });

    auto* app = GameObject::Create("App");
    auto op = SceneManager::LoadSceneAsync("Idle World Scene", LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone());
    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(SceneManager::GetSceneByName("Idle World Scene").isLoaded());
    FrameHost::Instance().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(op->Task().IsCompleted());
    Scene world = SceneManager::GetSceneByName("Idle World Scene");
    ASSERT_TRUE(world.isLoaded());
    EXPECT_EQ(world.rootCount(), 2);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Idle World Scene additive"}));

    // Roots made later belong to the active scene.
    ASSERT_TRUE(SceneManager::SetActiveScene(world));
    GameObject::Create("Bubble");
    EXPECT_EQ(world.rootCount(), 3);

    auto unload = SceneManager::UnloadSceneAsync(world);
    ASSERT_NE(unload, nullptr);
    FrameHost::Instance().Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(world.isLoaded());
    EXPECT_EQ(GameObject::Find("World"), nullptr);
    EXPECT_EQ(GameObject::Find("Bubble"), nullptr);
    EXPECT_EQ(GameObject::Find("App"), app);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(events.back(), "unloaded Idle World Scene");
    // The last scene cannot be unloaded; unknown scenes are a programming error.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nope"), std::invalid_argument);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverythingButKeptObjects) {
    SceneManager::RegisterScene("Game", [] { GameObject::Create("Board"); });
    auto* kept = GameObject::Create("Services");
    Object::DontDestroyOnLoad(kept);
    GameObject::Create("Old");
    Scene game = SceneManager::LoadScene("Game");
    FrameHost::Instance().Step();
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(GameObject::Find("Services"), kept);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), game);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(game.buildIndex(), 1);
}
