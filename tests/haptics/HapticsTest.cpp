/*
 * Checks when a haptic request becomes a vibration and how the on/off setting is loaded and saved.
 * The fixture builds the systems over a preferences store and configuration of its own. A test
 * then adds request components to App entities and runs a frame, and the RuntimeBridge record
 * shows what went out to the plug-in. Contexts, service instances and bridge records are static
 * state shared between tests, so the fixture resets them on both sides of each test. Systems have
 * to be built before a frame can run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/systems/Feature.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/haptics/InitNativeUiSystem.hpp"
#include "ui/haptics/NativeUiService.hpp"
#include "ui/haptics/TapticFeedbackService.hpp"
#include "ui/haptics/TapticFeedbackSystem.hpp"
#include "ui/haptics/VibrationUserDataSystem.hpp"

using namespace corvane;

namespace {

// Vibrations() filters the record by this name. If it differed from the name the service uses, the
// cases that expect no vibration would still pass.
constexpr const char* kPlugin = "com.tavrine.stavoplugins.TapticFeedback";

// The vibration setting, the haptics system and the App cleanup as the app systems hold them, over a store of
// the test's own and the app configuration's default.
class HapticsTest : public ::testing::Test {
protected:
    // The static reset runs first, so that calls recorded by an earlier test are gone before this
    // one looks at the record.
    void SetUp() override {
        engine::StaticReset::RunAll();
        contexts = &Contexts::sharedInstance();
        SetDefault(false);
        contexts->config->SetAppConfig(&appConfig);
    }

    // Tests that never build systems, or that drop them in a loop, arrive here with a null root.
    // The systems were built on a reference to the contexts, so they are torn down before the
    // contexts are reset.
    void TearDown() override {
        if (root) root->TearDown();
        root.reset();
        Contexts::ResetSharedInstance();
        engine::StaticReset::RunAll();
    }

    // Read hands back an empty result on success. A failed ASSERT leaves this helper only, not the
    // test that called it. The context was given the address of appConfig, so a change made here
    // reaches systems that are built later.
    void SetDefault(bool enabled) {
        ASSERT_TRUE(ScriptableAppConfig::Read(appConfig, {{"TapticFeedbackEnabledByDefault", enabled}}).empty());
    }

    // Once this returns, the vibration flag has been decided from the store or the default,
    // overwriting what a test set before. A test that wants vibration on therefore sets the flag
    // after this call.
    void BuildSystems() {
        root = std::make_shared<Feature>();
        root->Add(std::make_shared<VibrationUserDataSystem>(*contexts, prefs));
        root->Add(std::make_shared<TapticFeedbackSystem>(*contexts));
        root->Add(std::make_shared<AppCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
    }

    // Both phases make up one frame. Tests look at the result after Cleanup, when the requests are
    // expected to be gone.
    void Frame() {
        root->Execute();
        root->Cleanup();
    }

    // The durations sent to the plug-in since the last clear.
    static std::vector<std::int64_t> Vibrations() {
        std::vector<std::int64_t> durations;
        for (const sdk::BridgeCall& call : sdk::RuntimeBridge::CallsOf(kPlugin, "vibrate")) {
            EXPECT_EQ(call.arguments.size(), 1u);
            // EXPECT_EQ does not stop the function, so this condition keeps a call without
            // arguments from being indexed. std::get throws if the argument is of another type
            // than int64.
            if (call.arguments.size() == 1) durations.push_back(std::get<std::int64_t>(call.arguments[0]));
        }
        return durations;
    }

    // Counts entities, not components: an entity carrying both an impact and a notification adds
    // one.
    int Requests() {
        int count = 0;
        for (AppEntity* e : contexts->app->GetEntities())
            count +=
                (e->hasTapticImpactFeedback() || e->hasTapticNotificationFeedback() || e->isTapticSelectionFeedback())
                    ? 1
                    : 0;
        return count;
    }

    Contexts* contexts = nullptr;
    // The config context holds a pointer to this member, so the contexts must be reset before the
    // fixture is destroyed.
    ScriptableAppConfig appConfig;
    engine::PlayerPrefsStore store{""};
    // Built from store, which must stay declared above it because members are initialised in
    // declaration order.
    StavoPlayerPrefs prefs{store};
    std::shared_ptr<Feature> root;
};

using Request = std::function<void(AppEntity&)>;
// The value is captured by copy, since the returned function runs after this call has ended.
Request Impact(ImpactFeedback value) {
    return [value](AppEntity& e) { e.AddTapticImpactFeedback(value); };
}
Request Notification(NotificationFeedback value) {
    return [value](AppEntity& e) { e.AddTapticNotificationFeedback(value); };
}
Request Selection() {
    return [](AppEntity& e) { e.isTapticSelectionFeedback(true); };
}

TEST_F(HapticsTest, AFrameOfRequestsGivesAtMostOneVibration) {
    struct Case {
        const char* name;
        std::vector<Request> requests;
        std::vector<std::int64_t> vibrations;
    };
    // Light gives 10, medium 20 and heavy 50, while a notification gives 20. A notification wins
    // by its kind and not by its length: warning, error and heavy together give 20, although heavy
    // alone would give 50. None is passed over, so an impact beside it still counts.
    const Case cases[] = {
        {"light and success: the notification",
         {Impact(ImpactFeedback::Light), Notification(NotificationFeedback::Success)},
         {20}},
        {"light and heavy: the strongest impact", {Impact(ImpactFeedback::Light), Impact(ImpactFeedback::Heavy)}, {50}},
        {"selection only", {Selection()}, {}},
        {"light", {Impact(ImpactFeedback::Light)}, {10}},
        {"medium", {Impact(ImpactFeedback::Medium)}, {20}},
        {"selection and light", {Selection(), Impact(ImpactFeedback::Light)}, {10}},
        {"warning, error and heavy",
         {Notification(NotificationFeedback::Warning), Notification(NotificationFeedback::Error),
          Impact(ImpactFeedback::Heavy)},
         {20}},
        {"two requests on one entity",
         {[](AppEntity& e) {
             // Both components sit on one entity here. The outcome has to match that of separate
             // entities, so the notification's 20 replaces the 50.
             e.AddTapticImpactFeedback(ImpactFeedback::Heavy);
             e.AddTapticNotificationFeedback(NotificationFeedback::Warning);
         }},
         {20}},
        {"None of both kinds", {Impact(ImpactFeedback::None), Notification(NotificationFeedback::None)}, {}},
        {"None notification beside an impact",
         {Notification(NotificationFeedback::None), Impact(ImpactFeedback::Light)},
         {10}},
        {"impact outside the enumeration", {Impact(static_cast<ImpactFeedback>(7))}, {}},
        {"nothing", {}, {}},
    };
    BuildSystems();
    // The configured default is off, and with the flag off every case would give an empty list.
    contexts->app->isVibrationEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same systems serve all cases, so each case starts from an empty record. The first
        // clear also removes the plug-in's init call.
        sdk::RuntimeBridge::ClearRecords();
        for (const Request& request : c.requests) request(*contexts->app->CreateEntity());
        Frame();
        EXPECT_EQ(Vibrations(), c.vibrations);
        // A request left over here would leak into the next case.
        EXPECT_EQ(Requests(), 0);
    }
}

TEST_F(HapticsTest, WithVibrationOffRequestsAreDroppedAndGoneAtTheEndOfTheFrame) {
    BuildSystems();
    // Precondition: the test shows something only if the flag is off when the requests are made.
    ASSERT_FALSE(contexts->app->isVibrationEnabled());
    contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Light);
    contexts->app->CreateEntity()->AddTapticNotificationFeedback(NotificationFeedback::Success);
    contexts->app->CreateEntity()->isTapticSelectionFeedback(true);
    Frame();
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(Requests(), 0);

    // Switching it on later does not bring back what was dropped.
    contexts->app->isVibrationEnabled(true);
    Frame();
    EXPECT_TRUE(Vibrations().empty());
    // A fresh request does vibrate, which shows that the flag took effect and that the silence
    // before came from the dropped requests.
    contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Heavy);
    Frame();
    EXPECT_EQ(Vibrations(), (std::vector<std::int64_t>{50}));
}

TEST_F(HapticsTest, PluginIsInitialisedOnceBeforeTheFirstVibration) {
    EXPECT_EQ(TapticFeedbackService::Instance, nullptr);
    BuildSystems();
    ASSERT_NE(TapticFeedbackService::Instance, nullptr);
    contexts->app->isVibrationEnabled(true);
    // Two frames, so that an init sent with each vibration would appear twice in the record.
    for (int frame = 0; frame < 2; ++frame) {
        contexts->app->CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
        Frame();
    }
    const std::vector<sdk::BridgeCall> expected = {
        {kPlugin, "init", {}},
        {kPlugin, "vibrate", {std::int64_t{20}}},
        {kPlugin, "vibrate", {std::int64_t{20}}},
    };
    // Compares the whole record rather than CallsOf, because the position of init before the first
    // vibration matters.
    EXPECT_EQ(sdk::RuntimeBridge::Calls(), expected);

    engine::StaticReset::RunAll();
    EXPECT_EQ(TapticFeedbackService::Instance, nullptr);
}

TEST_F(HapticsTest, StoredSettingOrTheConfiguredDefaultDecidesAtStart) {
    struct Case {
        const char* name;
        std::function<void(engine::PlayerPrefsStore&)> stored;
        bool byDefault;
        bool enabled;
    };
    const auto integer = [](int value) {
        return [value](engine::PlayerPrefsStore& s) { s.SetInt(VibrationUserDataSystem::Key, value); };
    };
    const auto nothing = [](engine::PlayerPrefsStore&) {};
    const auto text = [](engine::PlayerPrefsStore& s) { s.SetString(VibrationUserDataSystem::Key, "1"); };
    const auto number = [](engine::PlayerPrefsStore& s) { s.SetFloat(VibrationUserDataSystem::Key, 1.0f); };
    // A stored integer overrides the default, and 1 alone among the tested values means on: a
    // stored 2 gives off even with the default on. Text and float values are each tried with both
    // defaults, so a result that ignored the default would fail one of the pair.
    const Case cases[] = {
        {"nothing stored, default off", nothing, false, false},
        {"nothing stored, default on", nothing, true, true},
        {"stored 1 over default off", integer(1), false, true},
        {"stored 0 over default on", integer(0), true, false},
        {"stored 2 reads as off", integer(2), true, false},
        // A value of another kind counts as absent.
        {"stored text, default off", text, false, false},
        {"stored text, default on", text, true, true},
        {"stored float, default off", number, false, false},
        {"stored float, default on", number, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's value, which would otherwise decide the "nothing stored"
        // cases.
        store.DeleteAll();
        c.stored(store);
        SetDefault(c.byDefault);
        // Starts from the opposite of the expected value, so that the check passes only if
        // building the systems really set the flag.
        contexts->app->isVibrationEnabled(!c.enabled);
        BuildSystems();
        EXPECT_EQ(contexts->app->isVibrationEnabled(), c.enabled);
        root->TearDown();
        root.reset();
    }
}

TEST_F(HapticsTest, WithoutAnAppConfigurationVibrationStartsOff) {
    contexts->config->RemoveAppConfig();
    BuildSystems();
    EXPECT_FALSE(contexts->app->isVibrationEnabled());
}

TEST_F(HapticsTest, EveryChangeOfTheSettingIsWrittenAsOneOrZero) {
    // Text counts as absent, so the default applies and the flag starts off. It also serves as a
    // marker, since a written 0 or 1 would replace it.
    store.SetString(VibrationUserDataSystem::Key, "kept until the first change");
    BuildSystems();
    Frame();
    // Loading alone, with vibration off, writes nothing.
    EXPECT_EQ(store.GetString(VibrationUserDataSystem::Key, ""), "kept until the first change");

    contexts->app->isVibrationEnabled(true);
    Frame();
    // The fallback 99 tells a missing value apart from a written 0 or 1.
    EXPECT_EQ(store.GetInt(VibrationUserDataSystem::Key, 99), 1);
    contexts->app->isVibrationEnabled(false);
    Frame();
    EXPECT_EQ(store.GetInt(VibrationUserDataSystem::Key, 99), 0);

    // The next start reads it back.
    root->TearDown();
    // Set after the teardown, so the old systems do not save it. With the flag and the default
    // both on, the stored 0 is the one source left for the off expected below.
    contexts->app->isVibrationEnabled(true);
    SetDefault(true);
    BuildSystems();
    EXPECT_FALSE(contexts->app->isVibrationEnabled());
}

TEST_F(HapticsTest, NativeUiServiceIsMadeWhenTheAppSystemsInitialise) {
    EXPECT_EQ(NativeUiService::Instance, nullptr);
    // This system is not among those of BuildSystems, so the test makes and initialises it by
    // itself.
    InitNativeUiSystem system(*contexts);
    system.Initialize();
    EXPECT_NE(NativeUiService::Instance, nullptr);
    engine::StaticReset::RunAll();
    EXPECT_EQ(NativeUiService::Instance, nullptr);
}

}  // namespace
