// A privacy label's links open in the web-view popup only when the label and the app configuration both ask
// for it; otherwise in the browser.

#include <gtest/gtest.h>

#include <string>

#include "common/CleanEngineTest.hpp"
#include "consent/GdprLabelLink.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"

namespace corvane {
namespace {

class GdprLabelLinkTest : public testsupport::CleanEngineTest {};

TEST_F(GdprLabelLinkTest, TheWebViewNeedsTheLabelAndTheConfiguration) {
    ScriptableAppConfig config;
    Contexts::sharedInstance().config->SetAppConfig(&config);
    struct Case {
        bool label, configured, webView;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.label) + " " + std::to_string(c.configured));
        config.UseWebViewForCompliancePopups(c.configured);
        GdprLabelLink link;
        link.UseWebView = c.label;
        EXPECT_EQ(link.ShowWebView(), c.webView);
    }
    Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace corvane
