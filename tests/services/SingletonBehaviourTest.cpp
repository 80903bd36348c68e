/*
 * Checks the life of a singleton behaviour: creation on first use, rejection of a duplicate,
 * static reset, and rediscovery in the scene. AudioHub counts its own initialisations, so a test
 * can tell a reused instance from one that was set up twice. Each test starts and ends with a full
 * static reset, because instances, console capture and logging are shared by the whole process.
 * The last test covers the helpers that switch behaviours and objects on or off and that get or
 * add a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "services/helpers/BehaviourExtension.hpp"
#include "services/helpers/BehaviourExtensions.hpp"
#include "services/extensions/SceneObjectExtensions.hpp"
#include "services/helpers/PersistentSingletonBehaviour.hpp"
#include "services/helpers/SingletonBehaviour.hpp"
#include "services/logging/LoggingInitializingService.hpp"

namespace corvane {
namespace {

class AudioHub : public SingletonBehaviour<AudioHub> {
public:
    int initializations = 0;

protected:
    // The base step runs first and the counter rises after it, so a second initialisation of the
    // same object would show as 2.
    void InitializeSingleton() override {
        SingletonBehaviour<AudioHub>::InitializeSingleton();
        ++initializations;
    }
};

class KeptHub : public PersistentSingletonBehaviour<KeptHub> {};

class Plain : public engine::Behaviour {};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, so that it cannot undo the console capture and logging set
        // up below.
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        LoggingInitializingService::Initialize();
    }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

TEST_F(SingletonBehaviourTest, InstanceCreatesOneObjectNamedAfterTheTypeAndInitialisesOnce) {
    AudioHub& hub = AudioHub::Instance();
    EXPECT_EQ(hub.gameObject().name(), "AudioHub");
    EXPECT_TRUE(hub.IsInitialized);
    EXPECT_EQ(hub.initializations, 1);
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    EXPECT_EQ(hub.initializations, 1);
}

TEST_F(SingletonBehaviourTest, ASecondOneWarnsAndLosesItsBehaviour) {
    engine::GameObject* first = engine::GameObject::Create("First");
    AudioHub& kept = first->AddComponent<AudioHub>();
    engine::GameObject* second = engine::GameObject::Create("Second");
    AudioHub& duplicate = second->AddComponent<AudioHub>();

    // The reference is used only to ask whether the behaviour is still alive. Rejection removes
    // the component and leaves its object "Second" in the scene.
    EXPECT_FALSE(duplicate.IsAlive());
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(&AudioHub::Instance(), &kept);
    const std::vector<std::string> warnings = engine::Console::Captured(engine::LogChannel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(
        warnings[0].find("There already exists a AudioHub in this scene. This instance (Second) will be deleted."),
        std::string::npos);
}

TEST_F(SingletonBehaviourTest, ResetForgetsTheInstanceAndPersistentOnesSurviveSceneLoads) {
    AudioHub* before = &AudioHub::Instance();
    // The object goes before the static reset. Left active in the scene, it would be found again
    // by a later Instance(), as AForgottenInstanceIsFoundAgainInTheScene shows.
    engine::Object::Destroy(&before->gameObject());
    AudioHub::GenericStaticReload();
    EXPECT_FALSE(AudioHub::HasInstance());

    KeptHub& kept = KeptHub::Instance();
    // Compared with isPlaying() and not with true, as the object is kept across scenes only while
    // the application plays.
    EXPECT_EQ(kept.gameObject().keptAcrossScenes(), engine::Application::isPlaying());
}

TEST_F(SingletonBehaviourTest, AForgottenInstanceIsFoundAgainInTheScene) {
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    AudioHub& hub = placed->AddComponent<AudioHub>();
    // A static reset forgets the instance while its object stays in the scene: it is found again instead of
    // a new object being made, and it is not initialised a second time.
    AudioHub::GenericStaticReload();
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    EXPECT_EQ(hub.initializations, 1);

    // Only active objects count.
    placed->SetActive(false);
    AudioHub::GenericStaticReload();
    // The inactive "Placed" is passed over, so a second hub is made. It does not count as a
    // duplicate, hence no warning below.
    AudioHub& made = AudioHub::Instance();
    EXPECT_NE(&made, &hub);
    EXPECT_EQ(made.gameObject().name(), "AudioHub");
    EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Warning).empty());
}

TEST_F(SingletonBehaviourTest, EnabledFlagHelpersAndGetOrAddComponent) {
    engine::GameObject* object = engine::GameObject::Create("Holder");
    Plain& a = object->AddComponent<Plain>();
    Plain& b = object->AddComponent<Plain>();
    // The null entry checks that both list helpers step over it.
    const std::vector<Plain*> both = {&a, &b, nullptr};
    BehaviourExtension::SetActive(both, false);
    EXPECT_FALSE(a.enabled() || b.enabled());
    EXPECT_TRUE(object->activeSelf());  // the enabled flag, not the object's active flag
    BehaviourExtensions::SetEnabled(both, true);
    EXPECT_TRUE(a.enabled() && b.enabled());

    // With two Plain components on the object, the one added first is returned and no third is
    // made.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Plain>(*object), &a);
    engine::GameObject* other = engine::GameObject::Create("Other");
    AudioHub& added = SceneObjectExtensions::GetOrAddComponent<AudioHub>(*other);
    EXPECT_EQ(other->GetComponent<AudioHub>(), &added);

    const std::vector<engine::GameObject*> objects = {object, other};
    SceneObjectExtensions::SetActive(objects, false);
    EXPECT_FALSE(object->activeSelf() || other->activeSelf());
}

}  // namespace
}  // namespace corvane
