/*
 * Checks the click address built for an Xpromo entry and what a tap does, with a local HTTP server
 * in the role of the click tracker. The fixture points the extension at that server, whose handler
 * records request targets under a mutex because it runs on a server thread. Tests pass TrackXpromo
 * a callback that counts store openings, step frames where a request has to finish first, and then
 * compare recorded targets, logged events and console lines. Device model and operating system are
 * global overrides, set in SetUp and cleared in TearDown.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "../common/LocalHttpServer.hpp"
#include "AnalyticsFixture.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/SystemInfo.hpp"
#include "services/consent/GdprService.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/tracking/XpromoTrackingExtension.hpp"

using namespace corvane;
using corvane::testsupport::LocalHttpServer;
using corvane::testsupport::StepUntil;

namespace {

class Xpromo : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        engine::Application::SetIdentifier("com.example.qor");
        // The space and slashes in these strings make encoding visible: "1.4 beta" has to arrive
        // as 1.4%20beta and "Pixel 9/Pro" as Pixel%209%2FPro.
        engine::Application::SetVersion("1.4 beta");
        engine::SystemInfo::SetDeviceModelForTests("Pixel 9/Pro");
        engine::SystemInfo::SetOperatingSystemForTests("Android OS 15 / API-35");
        server.Server().Get(R"(/click/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // The raw target keeps the query and its percent-encoding, so tests compare what was
            // really sent.
            targets.push_back(req.target);
            res.status = status;
        });
        server.Start();
        XpromoTrackingExtension::SetClickTrackerUrl(server.Url("/click/"));
        Tracking::SetRequestSender(&Tracking::SendGetRequest);
        entry = {"Tidewright", "", "com.example.tidewright", "xtide01", "", "XpromoTidewright"};
    }
    void TearDown() override {
        // The handler writes to members of this fixture, so the server stops before anything else
        // is torn down.
        server.Stop();
        engine::SystemInfo::SetDeviceModelForTests(std::nullopt);
        engine::SystemInfo::SetOperatingSystemForTests(std::nullopt);
        AnalyticsFixture::TearDown();
    }

    std::size_t Requests() {
        std::lock_guard lock(mutex);
        return targets.size();
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> targets;
    int status = 200;
    XpromoEntry entry;
};

}  // namespace

TEST_F(Xpromo, TheTrackerAddressCarriesEncodedValuesAndTheAdvertisingIdOnlyWithConsent) {
    const std::string base = server.Url("/click/");
    // With no advertising id the address falls back to device model and system, and creative is -1
    // while no MaxLevel function is registered.
    EXPECT_EQ(XpromoTrackingExtension::BuildAttributedXpromoUrl("xtide01"),
              base +
                  "xtide01?campaign=xpromo&adgroup=com.example.qor_1.4%20beta&creative=-1&device_type=Pixel%209%2FPro"
                  "&os_name=Android%20OS%2015%20%2F%20API-35");

    LtvService::Instance().RegisterRetrievingFunction(LtvParam::MaxLevel, [] { return int32_t{17}; });
    // The ampersand must become %26, or it would start a new query parameter. With an id present,
    // gps_adid takes the place of the device fields.
    XpromoTrackingExtension::SetAdvertisingIdProvider([] { return std::string("ad id&1"); });
    EXPECT_EQ(XpromoTrackingExtension::BuildAttributedXpromoUrl("xtide01"),
              base + "xtide01?campaign=xpromo&adgroup=com.example.qor_1.4%20beta&creative=17&gps_adid=ad%20id%261");

    // The provider is still set here; the opt-out alone brings the device fields back.
    GdprService refused;
    refused.GdprAdvertising(GdprStatus::OptOut);
    EXPECT_NE(XpromoTrackingExtension::BuildAttributedXpromoUrl("xtide01").find("&device_type="), std::string::npos);
    EXPECT_EQ(XpromoTrackingExtension::BuildAttributedXpromoUrl("xtide01").find("gps_adid"), std::string::npos);
}

TEST_F(Xpromo, ATapIsTrackedAndRequestedBeforeTheStorePageOpens) {
    int opened = 0;
    XpromoTrackingExtension::TrackXpromo(*hub, entry, [&] { ++opened; });
    // The callback waits for the request, so nothing has opened when TrackXpromo returns.
    EXPECT_EQ(opened, 0);
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(targets[0].rfind("/click/xtide01?campaign=xpromo&", 0), 0u);

    const auto fb = sdk::FacebookAppEvents::LoggedEvents();
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_EQ(fb[0].Name, "fb_mobile_add_to_wishlist");
    EXPECT_EQ(fb[0].Arguments, (sdk::FacebookAppEvents::Parameters{{"fb_content_id", std::string("xpromo")},
                                                                   {"fb_content_type", std::string("Tidewright")}}));
    const auto* event = FirebaseEvent("add_to_wishlist");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters[0], sdk::Parameter("content_type", "Tidewright"));
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackXpromo Tidewright"));
}

TEST_F(Xpromo, AFailedRequestStillOpensTheStoreAndLogsTheAddressWithoutItsQuery) {
    status = 500;
    int opened = 0;
    XpromoTrackingExtension::TrackXpromo(*hub, entry, [&] { ++opened; });
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
    bool logged = false;
    for (const auto& line : engine::Console::Captured(engine::LogChannel::Warning))
        if (line.find("Track and Run failed: ") != std::string::npos) {
            logged = true;
            // A question mark here would mean that the query, with its device values or
            // advertising id, got into the log.
            EXPECT_EQ(line.find('?'), std::string::npos) << line;
        }
    EXPECT_TRUE(logged);
}

TEST_F(Xpromo, WithoutConsentTheStoreOpensAtOnceAndNothingIsSent) {
    hub = std::make_unique<Tracking>(&config, proxy);
    hub->SetGdprConsent(false);
    int opened = 0;
    XpromoTrackingExtension::TrackXpromo(*hub, entry, [&] { ++opened; });
    // There is no request to wait for, so the callback runs inside TrackXpromo.
    EXPECT_EQ(opened, 1);
    // A few frames give a request or event that was queued by mistake time to show up.
    engine::FrameHost::Instance().StepFrames(5);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(proxy->events.empty());
    EXPECT_TRUE(sdk::FacebookAppEvents::LoggedEvents().empty());
}
