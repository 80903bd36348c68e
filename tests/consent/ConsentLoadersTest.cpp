// The start-up steps that make the locale and consent services: the region found decides the regime of the
// consent service, and the debug switch puts any region under both.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/consent/GdprService.hpp"
#include "services/locale/LocaleService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/time/TimeService.hpp"
#include "startup/loaders/AllLoaders.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

class ConsentLoaders : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        dir = testsupport::FreshTestDirectory("consentloaders");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
    }
    void TearDown() override {
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    // One start with the device in `country`: the locale step (no region service configured), then the
    // consent service's step.
    GdprService& Start(const std::string& country, bool forced = false) {
        sdk::RuntimeBridge::SetAnswer(LocaleService::LocaleClassName, "getCountry", country);
        contexts = std::make_unique<Contexts>();
        contexts->config->SetAppConfig(&appConfig);
        loaders = std::make_unique<LoaderCollection>(profiler);
        auto& created = loaders->Emplace<CreateAppSystemsLoader>(*contexts);
        created.PlayerPrefs = std::make_shared<StavoPlayerPrefs>();
        created.PlayerPrefs->SetBool("Cheats.Gdpr.ForceGdprPopup", forced);
        // An accepted player: the step asks nothing, so only the regime and the stored defaults show.
        created.PlayerPrefs->SetBool(GdprService::AcceptedKey, true);
        created.TimeService = &TimeService::Instance();
        auto& locale = loaders->Emplace<LocaleServiceLoader>(*contexts);
        auto& pptos = loaders->Emplace<NewUserPptosLoader>(*contexts);
        async::Task<void> loaded = locale.Load(*loaders);
        engine::FrameHost::Instance().StepFrames(3);
        EXPECT_TRUE(loaded.IsCompleted());
        EXPECT_EQ(LocaleService::Instance, locale.Service);
        pptos.Load(*loaders).Result();
        EXPECT_EQ(&GdprService::Instance(), pptos.Service);
        return *pptos.Service;
    }

    std::filesystem::path dir;
    ScriptableAppConfig appConfig;
    PerformanceService profiler{[] { return std::int64_t{0}; }};
    std::unique_ptr<Contexts> contexts;
    std::unique_ptr<LoaderCollection> loaders;
};

TEST_F(ConsentLoaders, TheRegionDecidesTheRegimeAndTheDebugSwitchForcesBoth) {
    GdprService& de = Start("DE");
    EXPECT_TRUE(de.IsUserAffectedByGdpr());
    EXPECT_FALSE(de.IsUserAffectedByCcpa());
    EXPECT_EQ(de.GdprAdvertising(), GdprStatus::OptOut);

    // A fresh store each time: the device's country decides, as on a first start.
    engine::PlayerPrefsStore::ResetInstance();
    engine::PlayerPrefsStore::SetPath(dir / "us.sqlite");
    GdprService& us = Start("US");
    EXPECT_FALSE(us.IsUserAffectedByGdpr());
    EXPECT_TRUE(us.IsUserAffectedByCcpa());
    EXPECT_EQ(us.GdprAdvertising(), GdprStatus::NotAffected);

    engine::PlayerPrefsStore::ResetInstance();
    engine::PlayerPrefsStore::SetPath(dir / "br.sqlite");
    GdprService& forced = Start("BR", true);
    EXPECT_TRUE(forced.IsUserAffectedByGdpr());
    EXPECT_TRUE(forced.IsUserAffectedByCcpa());
    EXPECT_EQ(forced.GdprAge(), GdprStatus::OptOut);
}

}  // namespace
}  // namespace corvane
