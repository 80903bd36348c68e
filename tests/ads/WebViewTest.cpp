/*
 * Opens the web view popup on a simulated canvas and checks what reaches the web view: which
 * address is loaded, whether it is visible and what closing does. Tests go through Open, which
 * links the popup to a fresh entity and steps one frame, then read the view that View finds by
 * name. Close marks that entity destroyed, and one more frame has to pass before the objects are
 * gone. Packaged pages are put on disk with Write and must be there before Open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/GenericWebViewPopup.hpp"
#include "ads/WebViewController.hpp"
#include "async/CompletionSource.hpp"
#include "async/Scheduler.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "sdk/webview/WebViewObject.hpp"
#include "services/logging/LoggingInitializingService.hpp"

namespace corvane {
namespace {

// A screen-sized overlay canvas holding the popup, whose entity has the opener's completion source.
class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        testsupport::CaptureLogging();
        engine::Screen::SetSize(1000, 2000);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>().UpdateRect();
        dir = testsupport::FreshTestDirectory("corvane-webview");
        engine::Application::SetStreamingAssetsPath((dir / "StreamingAssets").string());
        engine::Application::SetTemporaryCachePath((dir / "cache").string());
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        LoggingInitializingService::StaticReload();
        engine::Console::Reset();
        std::filesystem::remove_all(dir);
    }

    // Opens the popup for `url` (none: no address) and lets its first frame pass.
    GenericWebViewPopup& Open(const char* url) {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Popup");
        root->transform().SetParent(&canvas->transform(), false);
        GenericWebViewPopup::BuildPrefab(*root);
        entity = Contexts::sharedInstance().game->CreateEntity();
        // The entity takes whatever source `closed` holds at this moment, so a test that wants a
        // new one has to assign it before Open.
        entity->AddAsyncCanvasView(closed);
        auto& popup = *root->GetComponent<GenericWebViewPopup>();
        popup.Link(Contexts::sharedInstance(), *entity);
        if (url) entity->AddWebViewPopupUrl(url);
        Frame();
        return popup;
    }
    static void Frame() { engine::FrameHost::Instance().StepFrames(1); }
    // What the back button does, and the entity's destroyed event then tells the view.
    void Close(GenericWebViewPopup& popup) {
        // Works on the entity of the latest Open, so the popup passed in has to be that one. The
        // listener is called by hand once the flag is set.
        entity->isDestroyed(true);
        popup.OnDestroyed(*entity);
    }
    // Searches by name at each call and gives null when there is no such object, so tests can both
    // reach the view and assert that it is gone.
    static sdk::WebViewObject* View() {
        engine::GameObject* object = engine::GameObject::Find("WebViewObject");
        return object ? object->GetComponent<sdk::WebViewObject>() : nullptr;
    }
    void Write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(dir / "StreamingAssets");
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before Open reads it.
        std::ofstream(dir / "StreamingAssets" / name, std::ios::binary) << content;
    }

    std::filesystem::path dir;
    engine::GameObject* canvas = nullptr;
    GameEntity* entity = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> closed = std::make_shared<async::CompletionSource<bool>>();
};

TEST_F(WebViewTest, ARemotePageLoadsWithEscapedSpacesAtTheAreasMarginsAndReportsItsUserAgent) {
    Open("https://corvane.example/privacy policy");
    sdk::WebViewObject* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->initialized());
    EXPECT_TRUE(view->options().zoom);
    EXPECT_FALSE(view->options().transparent);
    EXPECT_EQ(view->loads(), (std::vector<std::string>{"https://corvane.example/privacy%20policy"}));
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(view->textZoom(), 100);
    EXPECT_FALSE(view->margins().relative);
    view->FireLoaded("done");
    EXPECT_EQ(view->scripts(), (std::vector<std::string>{WebViewController::UserAgentScript}));
    // Cookies are never written to the log.
    view->FireCookies("session=secret-token");
    for (const auto& line : engine::Console::Captured(engine::LogChannel::Log))
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

TEST_F(WebViewTest, MarginsFromTheEdgesOfTheScreen) {
    GenericWebViewPopup& popup = Open(nullptr);
    engine::GameObject* area = engine::GameObject::CreateWith<engine::RectTransform>("Area");
    area->transform().SetParent(&canvas->transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(area->transform());
    rect.SetAnchors({0, 0}, {1, 1});
    // With anchors at opposite corners the size delta is added to the canvas size: 1000 - 80 = 920
    // wide and 2000 - 80 = 1920 high, and the missing 80 splits into 40 on each side.
    rect.SetSizeDelta({-80, -80});
    EXPECT_EQ(popup.GetMarginsFromEdgeOfScreen(rect), (std::array<int, 4>{40, 40, 40, 40}));
    rect.SetSizeDelta({0, 0});
    EXPECT_EQ(popup.GetMarginsFromEdgeOfScreen(rect), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(WebViewTest, ClosingHidesTheViewRemovesTheControllerAndTellsTheOpener) {
    GenericWebViewPopup& popup = Open("https://corvane.example/terms");
    ASSERT_NE(View(), nullptr);
    // Kept from before Close, as the object lasts until the next frame. After Frame the pointer
    // must not be read, so the last checks search by name again.
    sdk::WebViewObject* view = View();
    Close(popup);
    EXPECT_FALSE(view->GetVisibility());
    ASSERT_TRUE(closed->Task().IsCompleted());
    EXPECT_TRUE(closed->Task().Result());
    Frame();
    EXPECT_EQ(engine::GameObject::Find("WebViewController"), nullptr);
    EXPECT_EQ(View(), nullptr);
}

// A shipped page comes with its picture and script; it is copied to the cache and loaded from there.
TEST_F(WebViewTest, APackagedPageIsCopiedWithItsCompanionsAndLoadedFromTheCache) {
    Write("help page.html", "<html>help</html>");
    Write("help page.jpg", "jpg");
    Write("help page.js", "js");
    Open("help page.html");
    ASSERT_NE(View(), nullptr);
    const auto cached = dir / "cache" / "help page.html";
    ASSERT_EQ(View()->loads().size(), 1u);
    // The space stays in the cached file's name but becomes %20 in the address: the load ends in
    // help%20page.html while the copy is opened as help page.html.
    EXPECT_EQ(View()->loads()[0], "file://" + WebViewController::EscapeSpaces(cached.string()));
    std::ifstream in(cached);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html>help</html>");
    EXPECT_TRUE(std::filesystem::exists(dir / "cache" / "help page.js"));
}

// Refused addresses, missing pages and no address at all show nothing; the popup still closes.
TEST_F(WebViewTest, RefusedOrMissingPagesShowNothingAndThePopupStillCloses) {
    // This page does exist, but without a .jpg or .js beside it, and that is enough for it to
    // count as missing.
    Write("lonely.html", "no companions");
    for (const char* url : {"httpx://corvane.example", "file:///etc/passwd", "../secret.html", "/etc/hosts.html",
                            "javascript:alert(1)", "lonely.html", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(url ? url : "no address");
        // A source stays completed, so each round needs its own; otherwise the check after Close
        // would pass on the strength of the round before.
        closed = std::make_shared<async::CompletionSource<bool>>();
        GenericWebViewPopup& popup = Open(url);
        ASSERT_NE(View(), nullptr);
        EXPECT_TRUE(View()->loads().empty());
        EXPECT_FALSE(View()->GetVisibility());
        Close(popup);
        Frame();
        EXPECT_TRUE(closed->Task().IsCompleted());
    }
    // Joined to the cache directory, ../secret.html would name dir / secret.html, so a file here
    // would mean that a copy had left the cache.
    EXPECT_FALSE(std::filesystem::exists(dir / "secret.html"));
}

}  // namespace
}  // namespace corvane
