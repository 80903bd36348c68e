/*
 * Tests that drive the lighting, physics and splash-screen code through the shared contexts. A
 * test replaces a component on the config or app context, executes the feature or the event
 * systems, and then reads the result from the engine's global settings, the splash object or the
 * slider. The features are committed and their reactive systems activated before a configuration
 * is replaced, so that the replacement is the change they react to. Configurations are passed by
 * address and live on the test's stack, next to the feature that reads them. The splash tests
 * share one AppEventSystems, which delivers changes only when Dispatch runs.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "AppFixture.hpp"
#include "app/scene/LightingFeature.hpp"
#include "app/scene/PhysicsFeature.hpp"
#include "app/splash/ProgressSlider.hpp"
#include "app/splash/SplashScreenView.hpp"
#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/RenderSettings.hpp"
#include "events/app/AppEventSystems.hpp"
#include "services/config/ILightingConfig.hpp"
#include "services/config/IPhysicsConfig.hpp"

using namespace corvane;

namespace {

// The switch and the ambient colour can differ per instance, while the fog values are fixed.
// Density, start and end are three different numbers, so a mix-up between them would show in the
// test.
struct Lighting : ILightingConfig {
    bool useLight = true;
    engine::Color ambient{0.1f, 0.2f, 0.3f, 1.0f};
    bool UseDirectionalLight() const override { return useLight; }
    engine::Color AmbientColor() const override { return ambient; }
    bool Fog() const override { return true; }
    engine::Color FogColor() const override { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // The lighting test expects this raw 2 to arrive as engine::FogMode::Exponential.
    int32_t FogMode() const override { return 2; }
    float Density() const override { return 0.25f; }
    float FogStart() const override { return 3.0f; }
    float FogEnd() const override { return 30.0f; }
};

// The 3D and 2D vectors differ in both x and y, so a feature that wrote one into the other's place
// would fail.
struct Gravity : IPhysicsConfig {
    engine::Vector3 Gravity3D() const override { return {0.0f, -3.0f, 1.0f}; }
    engine::Vector2 Gravity2D() const override { return {0.5f, -2.0f}; }
};

}  // namespace

class SceneConfigTest : public AppFixture {
protected:
    // Counts by flag over all entities instead of asking for the unique light, so a duplicate
    // would show up as 2.
    std::size_t LightEntities() {
        std::size_t count = 0;
        for (GameEntity* entity : contexts->game->GetEntities()) {
            if (entity->isDirectionalLight()) ++count;
        }
        return count;
    }
    // Lighting runs, then the marked entities are removed as the Game cleanup would.
    void Run(LightingFeature& feature) {
        feature.Execute();
        // Iterates over a copy of the list, because Destroy takes entities out of the context
        // during the loop.
        for (GameEntity* entity : std::vector<GameEntity*>(contexts->game->GetEntities())) {
            if (entity->isDestroyed()) entity->Destroy();
        }
    }
};

TEST_F(SceneConfigTest, LightingKeepsAtMostOneDirectionalLightAndAppliesFog) {
    LightingFeature feature(*contexts);
    feature.CommitChanges();
    feature.ActivateReactiveSystems();
    Lighting on;
    Lighting off;
    off.useLight = false;
    off.ambient = {0.9f, 0.8f, 0.7f, 1.0f};

    contexts->config->ReplaceLightingConfig(&on);
    Run(feature);
    // This pass starts with a light already present. Both counts below must still be 1: neither a
    // second light nor the entity of a replaced one may remain.
    contexts->config->ReplaceLightingConfig(&on);
    Run(feature);
    EXPECT_EQ(LightEntities(), 1u);
    EXPECT_EQ(contexts->game->count(), 1u);
    // The name starts with a space because no game is active here, so the part in front is empty.
    // With an active game "Qor" it reads "Qor Directional Light".
    EXPECT_EQ(contexts->game->directionalLightEntity()->assetString().Value, " Directional Light");

    // Replaced twice before a pass: applied once, with the last configuration.
    contexts->config->ReplaceLightingConfig(&on);
    contexts->config->ReplaceLightingConfig(&off);
    Run(feature);
    // The switch is off in the last configuration, so the light from the earlier passes has to go:
    // 1 becomes 0.
    EXPECT_EQ(LightEntities(), 0u);
    EXPECT_EQ(contexts->game->count(), 0u);
    // 0.9 comes from the second replacement; the first one would have given 0.1.
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight().r, 0.9f);
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_EQ(engine::RenderSettings::fogMode(), engine::FogMode::Exponential);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.25f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 3.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 30.0f);
}

TEST_F(SceneConfigTest, LightAssetIsNamedAfterTheActiveGame) {
    // The active game exists before the configuration arrives, so its name is available when the
    // light's asset string is built.
    AppEntity* game = contexts->app->CreateEntity();
    game->AddGame("Qor", nullptr);
    game->isActiveGame(true);
    LightingFeature feature(*contexts);
    feature.CommitChanges();
    feature.ActivateReactiveSystems();
    Lighting on;
    contexts->config->ReplaceLightingConfig(&on);
    Run(feature);
    EXPECT_EQ(contexts->game->directionalLightEntity()->assetString().Value, "Qor Directional Light");
    EXPECT_TRUE(contexts->game->directionalLightEntity()->assetString().AutoRelease);
}

TEST_F(SceneConfigTest, PhysicsSetsBothGravities) {
    PhysicsFeature feature(*contexts);
    feature.CommitChanges();
    feature.ActivateReactiveSystems();
    Gravity gravity;
    contexts->config->ReplacePhysicsConfig(&gravity);
    feature.Execute();
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -3.0f);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().z, 1.0f);
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().x, 0.5f);
}

class SplashTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        events = std::make_unique<AppEventSystems>(*contexts);
        events->CommitChanges();
        object = engine::GameObject::Create("Splash");
        // Switched off before the view is added, so the view first becomes active when a test says
        // so, with its Slider already set.
        object->SetActive(false);
        view = &object->AddComponent<SplashScreenView>();
        view->Slider = &slider;
    }
    void TearDown() override {
        // The event systems were built on the fixture's contexts, so they go before the base class
        // tears those down.
        events.reset();
        AppFixture::TearDown();
    }
    void Dispatch() { events->Execute(); }

    std::unique_ptr<AppEventSystems> events;
    // Plain pointers that the fixture does not delete. Once the deferred destroys have run in the
    // GameReady test, they must not be used.
    engine::GameObject* object = nullptr;
    SplashScreenView* view = nullptr;
    ProgressSlider slider;
};

TEST_F(SplashTest, ShowsTheMeanProgressAndIgnoresNaN) {
    struct Case {
        std::vector<float> values;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    object->SetActive(true);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);  // no progress entity yet

    // The cases run in order on one slider: (0.2 + 0.6) / 2 = 0.4, then 1.0, and (0.3 + 0.3 + 0.9)
    // / 3 = 0.5. The NaN case expects the 1.0 left by the case before it, so it cannot be moved on
    // its own.
    const std::vector<Case> cases = {
        {{0.2f, 0.6f}, 0.4f},
        {{1.0f}, 1.0f},
        {{0.5f, nan}, 1.0f},  // NaN: the slider keeps the last value
        {{0.3f, 0.3f, 0.9f}, 0.5f},
    };
    std::vector<AppEntity*> entities;
    for (const Case& c : cases) {
        // Without this, the earlier values would count too: 0.2, 0.6 and 1.0 would give 0.6 in the
        // second case.
        for (AppEntity* entity : entities) entity->Destroy();
        entities.clear();
        for (float value : c.values) {
            entities.push_back(contexts->app->CreateEntity());
            entities.back()->AddProgress(value);
        }
        Dispatch();
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
    }
}

TEST_F(SplashTest, ActiveExactlyWhileNoBlockerIsSet) {
    object->SetActive(true);
    using Reasons = std::set<SplashScreenBlockerReason>;
    contexts->app->ReplaceSplashScreenBlockers(
        std::make_shared<Reasons>(Reasons{SplashScreenBlockerReason::ConsentAlert}));
    Dispatch();
    EXPECT_FALSE(object->activeSelf());
    // An empty set lifts the block. The object is inactive at this moment, so the view must still
    // hear the change to switch it on again.
    contexts->app->ReplaceSplashScreenBlockers(std::make_shared<Reasons>());
    Dispatch();
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(SplashTest, GameReadyDestroysTheSplashAndItsListenerEntity) {
    object->SetActive(true);
    ASSERT_EQ(contexts->app->count(), 1u);  // the view's listener entity
    contexts->app->isGameReady(true);
    Dispatch();
    // Dispatch only requests the destruction; the registry carries it out here.
    engine::ObjectRegistry::Instance().RunDeferredDestroys();
    // The view is destroyed with its object and took its listener entity along; GameReady stays.
    ASSERT_EQ(contexts->app->count(), 1u);
    // The count is 1 before and after, but for different entities, so the flag is needed to tell
    // which one is left.
    EXPECT_TRUE(contexts->app->GetEntities()[0]->isGameReady());
}
