/*
 * Checks how the configuration context stores, replaces and hands out configuration objects. The
 * stubs are passed in by address and compared by address on the way out, so the tests verify
 * identity rather than content. Absent configurations are probed through both the throwing getters
 * and a query that only answers false. The last test ignores the typed accessors, walks component
 * indices instead, and calls Update through the interface it finds there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTestSupport.hpp"
#include "model/config/ConfigComponents.hpp"
#include "model/config/ConfigValueHolders.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "services/config/IPhysicsConfig.hpp"

namespace corvane {
namespace {

// The particle count tells two instances apart, and the update counter lets a test see that a call
// made through another interface arrived at this very object.
struct Currency final : ICurrencyConfig {
    explicit Currency(int n) : particles(n) {}
    void Update() override { ++updates; }
    float FlyingMoneyCurveDistance() const override { return 0; }
    float FlyingMoneyDuration() const override { return 0; }
    float FlyingMoneyDelay() const override { return 0; }
    int32_t FlyingMoneyParticles() const override { return particles; }
    int32_t CurrencyFromLevelCompleteMin() const override { return 0; }
    int32_t CurrencyFromLevelCompleteMax() const override { return 0; }
    int32_t CurrencyMultiplier() const override { return 0; }
    int32_t CurrencyMultiplierLevelStart() const override { return 0; }
    int32_t CurrencyMultiplierLevelInterval() const override { return 0; }
    int particles;
    int updates = 0;
};

// Counterpart to Currency in the component walk: its holder returns a configuration object but a
// null remoteConfig().
struct Physics final : IPhysicsConfig {
    engine::Vector3 Gravity3D() const override { return {}; }
    engine::Vector2 Gravity2D() const override { return {}; }
};

class ConfigContextTest : public test::ModelTest {
protected:
    ConfigContext& config() { return *contexts().config; }
};

TEST_F(ConfigContextTest, ShortGettersReturnTheHeldObjectAndSeeReplacementsAtOnce) {
    Currency first(3), second(5);
    config().SetCurrencyConfig(&first);
    EXPECT_EQ(config().currency(), &first);
    config().ReplaceCurrencyConfig(&second);
    EXPECT_EQ(config().currency(), &second);
    EXPECT_EQ(config().currency()->FlyingMoneyParticles(), 5);
}

TEST_F(ConfigContextTest, GetterOfAnAbsentConfigurationThrows) {
    EXPECT_THROW((void)config().qor(), ecs::EcsException);
    EXPECT_THROW((void)config().level(), ecs::EcsException);
    EXPECT_FALSE(config().hasQorConfig());
}

TEST_F(ConfigContextTest, EveryValueComponentHandsOutItsObjectUniformly) {
    Currency currency(1);
    Physics physics;
    ConfigEntity* remote = config().SetCurrencyConfig(&currency);
    ConfigEntity* plain = config().SetPhysicsConfig(&physics);
    remote->AddGameTag("Qor");
    // Walk every component as the remote-configuration discovery does, without knowing the classes.
    std::vector<IRemoteConfig*> found;
    // Addresses are kept as untyped pointers because the two configurations have different classes
    // and only their identity is compared.
    std::vector<const void*> objects;
    for (ConfigEntity* e : {remote, plain}) {
        for (int index : e->GetComponentIndices()) {
            // The cast yields null for a component that holds no configuration, which is how the
            // game tag on the first entity is passed over.
            if (const auto* holder = AsConfigValueComponent(index, e->GetComponent(index))) {
                objects.push_back(holder->valueObject());
                if (IRemoteConfig* r = holder->remoteConfig()) found.push_back(r);
            }
        }
    }
    EXPECT_EQ(objects, (std::vector<const void*>{&currency, &physics}));  // GameTag has no `value`
    // An assertion that stops the test is needed here, since found[0] is read next and an empty
    // vector must not be indexed.
    ASSERT_EQ(found.size(), 1u);
    found[0]->Update();
    EXPECT_EQ(currency.updates, 1);
    // The IRemoteConfig component itself names its field `Value` and is never taken for a configuration.
    remote->ReplaceIRemoteConfig(found[0]);
    EXPECT_EQ(AsConfigValueComponent(ConfigComponentsLookup::IRemoteConfig,
                                     remote->GetComponent(ConfigComponentsLookup::IRemoteConfig)),
              nullptr);
}

}  // namespace
}  // namespace corvane
