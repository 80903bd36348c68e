// The region lookup against a local region service: the three headers, the fallbacks to the stored answer
// and to the device's country, and the time-out.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "common/LocalHttpServer.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/locale/LocaleService.hpp"
#include "services/networking/StavoWebRequestResponseFactory.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

using testsupport::LocalHttpServer;
using testsupport::StepUntil;

// Drives region lookups against an HTTP server inside the test process, stepping frames until each
// load completes. A complete answer is used and stored; failing that the stored pair serves, and
// after that the country reported through the runtime bridge. The preferences outlive each
// service, so successive lookups in one test act as successive app starts. The server answers on
// its own threads, which is why the headers it sends are guarded by a mutex.
class Locale : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        dir = testsupport::FreshTestDirectory("locale");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        prefs = std::make_unique<StavoPlayerPrefs>();
        // The headers are read at request time, so a test can change the answer between lookups
        // without registering the route again.
        server.Server().Get("/region/b.txt", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            for (const auto& [name, value] : headers) res.set_header(name, value);
            res.set_content("ignored", "text/plain");
        });
        // Sends complete region headers along with the 500, so FR would show up if the lookup
        // ignored the status.
        server.Server().Get("/failing/b.txt", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_header("x-client-region", "FR");
            res.set_header("x-client-sub-region", "FR");
        });
        server.Server().Get("/stalling/b.txt", [](const httplib::Request&, httplib::Response& res) {
            // Sleeps longer than the 4.4 seconds the time-out test allows, so a lookup that waited
            // for this answer would fail there.
            std::this_thread::sleep_for(std::chrono::milliseconds(4500));
            res.set_header("x-client-region", "FR");
            res.set_header("x-client-sub-region", "FR");
        });
        server.Start();
        // BR is a code that no route sends, so seeing it proves the device was the source.
        sdk::RuntimeBridge::SetAnswer(LocaleService::LocaleClassName, "getCountry", std::string("BR"));
    }
    void TearDown() override {
        // The server is declared before the mutex and headers, so those would be destroyed ahead
        // of it. Stopping it here keeps its handler from reading them too late.
        server.Stop();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    void Headers(std::map<std::string, std::string> values) {
        std::lock_guard lock(mutex);
        // Replaces the whole set: a header left out is missing from the next answer, not carried
        // over.
        headers = std::move(values);
    }

    // One start's lookup against the base address.
    std::unique_ptr<LocaleService> Lookup(const std::string& base) {
        auto service = std::make_unique<LocaleService>(prefs.get(), &factory);
        // An empty base means no service address at all, not the server's root.
        service->RegionServiceUrl(base.empty() ? "" : server.Url(base));
        async::Task<void> load = service->Load();
        // Eight seconds leaves room for the roughly three-second time-out. The check is EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 8.0));
        load.Result();
        return service;
    }

    // The marker separates a missing key from a stored empty string, which is a legitimate
    // sub-region.
    std::string StoredRegion() { return prefs->GetString(LocaleService::RegionKey, "<absent>"); }
    std::string StoredSubRegion() { return prefs->GetString(LocaleService::SubRegionKey, "<absent>"); }

    std::filesystem::path dir;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    StavoWebRequestResponseFactory factory;
    LocalHttpServer server;
    std::mutex mutex;
    std::map<std::string, std::string> headers;
};

TEST_F(Locale, TheThreeHeadersGiveRegionSubRegionAndCoordinatesWhichAreStored) {
    Headers({{"x-client-region", "US"}, {"x-client-sub-region", "USCA"}, {"x-client-lat-long", "37.7749,-122.4194"}});
    // Numbers read with a point whatever the process's numeric locale says.
    const char* numeric = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // German uses a comma as decimal sign, so a locale-bound parse would stop at 37 in "37.7749".
    // If that locale is not installed, setlocale returns null and the lookup runs under the
    // current one.
    auto service = Lookup("/region");
    if (numeric) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(service->Region(), "US");
    EXPECT_EQ(service->SubRegion(), "USCA");
    EXPECT_FLOAT_EQ(service->Latitude(), 37.7749f);
    EXPECT_FLOAT_EQ(service->Longitude(), -122.4194f);
    EXPECT_EQ(StoredRegion(), "US");
    EXPECT_EQ(StoredSubRegion(), "USCA");
    EXPECT_TRUE(sdk::RuntimeBridge::CallsOf(LocaleService::LocaleClassName, "getCountry").empty());

    // Headers that are present but empty still make an answer: the sub-region becomes "", the
    // coordinates zero, and the stored US pair is overwritten.
    Headers({{"x-client-region", "DE"}, {"x-client-sub-region", ""}, {"x-client-lat-long", ""}});
    service = Lookup("/region");
    EXPECT_EQ(service->Region(), "DE");
    EXPECT_EQ(service->SubRegion(), "");
    EXPECT_EQ(service->Latitude(), 0.0f);
    EXPECT_EQ(service->Longitude(), 0.0f);
    EXPECT_EQ(StoredRegion(), "DE");
    EXPECT_EQ(StoredSubRegion(), "");
}

TEST_F(Locale, AMalformedLatLongKeepsTheRegionAtZeroZero) {
    // In turn: one number, a wrong separator, three numbers, words, and a value too large for a
    // float. One bad half zeroes both coordinates.
    for (const char* text : {"52.5", "52.5;13.4", "52.5,13.4,1", "north,east", "1e999,0"}) {
        SCOPED_TRACE(text);
        Headers({{"x-client-region", "DE"}, {"x-client-sub-region", "DEBE"}, {"x-client-lat-long", text}});
        auto service = Lookup("/region");
        EXPECT_EQ(service->Region(), "DE");
        EXPECT_EQ(service->Latitude(), 0.0f);
        EXPECT_EQ(service->Longitude(), 0.0f);
    }
    // Latitude comes first, and blanks around either number are accepted.
    EXPECT_EQ(LocaleService::ParseLatLong(" 52.52 , 13.405"), std::make_pair(52.52f, 13.405f));
}

TEST_F(Locale, WithoutAnAnswerTheStoredPairServesElseTheDeviceCountryTwice) {
    // A fresh install: no stored answer, so the device's country fills both codes.
    for (const char* base : {"", "/failing", "/status/404"}) {
        SCOPED_TRACE(base);
        auto service = Lookup(base);
        EXPECT_EQ(service->Region(), "BR");
        EXPECT_EQ(service->SubRegion(), "BR");
        // The device country is not stored. If it were, the next round would be served from the
        // store instead of asking the device.
        EXPECT_EQ(StoredRegion(), "<absent>");
    }
    // An answer without the sub-region is no answer either.
    Headers({{"x-client-region", "DE"}});
    EXPECT_EQ(Lookup("/region")->Region(), "BR");

    Headers({{"x-client-region", "US"}, {"x-client-sub-region", "USNY"}});
    // Run only for its side effect of storing US and USNY.
    Lookup("/region");
    // Earlier lookups did ask for the country; clearing their records lets the last check count
    // the offline lookup alone.
    sdk::RuntimeBridge::ClearRecords();
    auto offline = Lookup("/failing");
    EXPECT_EQ(offline->Region(), "US");
    EXPECT_EQ(offline->SubRegion(), "USNY");
    EXPECT_TRUE(sdk::RuntimeBridge::CallsOf(LocaleService::LocaleClassName, "getCountry").empty());
}

TEST_F(Locale, ANullOrFailingDevicePluginGivesNoRegion) {
    sdk::RuntimeBridge::SetAnswer(LocaleService::LocaleClassName, "getCountry", sdk::BridgeNull{});
    auto none = Lookup("");
    EXPECT_FALSE(none->Region().has_value());
    EXPECT_FALSE(none->SubRegion().has_value());
    sdk::RuntimeBridge::SetAnswer(LocaleService::LocaleClassName, "getCountry", sdk::BridgeError{"no locale"});
    // The first lookup stored nothing, so this one reaches the device as well, and its error ends
    // in an empty region while the load still completes.
    auto failed = Lookup("");
    EXPECT_FALSE(failed->Region().has_value());
}

TEST_F(Locale, AStallingServiceGivesWayToTheFallbackAfterAboutThreeSeconds) {
    const auto start = std::chrono::steady_clock::now();
    auto service = Lookup("/stalling");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(service->Region(), "BR");
    // The lower bound shows that the lookup really waited; the upper one lies below the server's
    // 4.5-second sleep, so the result cannot come from its answer.
    EXPECT_GE(seconds, 2.5);
    EXPECT_LT(seconds, 4.4);
}

}  // namespace
}  // namespace corvane
