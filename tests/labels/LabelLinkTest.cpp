/*
 * Clicks on links inside a label and checks where the address goes: to the browser, to the
 * web-view popup, or nowhere. SetUp builds a screen, an event system and a canvas with a
 * raycaster, and Link puts a label with a link component under that canvas. OverLink then finds a
 * point on the link and Click sends a press and a release through the pointer input. The outcome
 * is read from the opened URLs, the captured warnings and the game entities.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include <string>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/label/UiLabelLink.hpp"
#include "ui/widgets/OnPointerClickHandler.hpp"

namespace corvane {
namespace {

class LabelLinkTest : public testsupport::CleanEngineTest {
protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>().UpdateRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    void TearDown() override { CleanEngineTest::TearDown(); }
    UiLabelLink& Link(const std::string& text) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Terms");
        object->transform().SetParent(&canvas->transform(), false);
        // On the 1080 by 1920 screen a centred label of this size covers x from 40 to 1040 and y
        // from 910 to 1010, which OverLink and the click outside the link count on.
        static_cast<engine::RectTransform&>(object->transform()).SetSizeDelta({1000, 100});
        auto& label = object->AddComponent<engine::Text>();
        label.SetFontSize(40);
        label.SetText(text);
        // Keeps localization from replacing the text, and with it the link tag the test needs.
        object->AddComponent<UiLabel>().IsLocalizable = false;
        object->AddComponent<OnPointerClickHandler>();
        return object->AddComponent<UiLabelLink>();
    }
    // A screen point over the first link of the label, found along its middle row.
    static engine::Vector2 OverLink(const UiLabelLink& link) {
        const engine::Text& text = *link.UiLabel->Label();
        // A grid of 4 pixels is enough to hit a line of text at font size 40. The y range covers
        // the label's height with 10 pixels to spare on both sides, and the leftmost hit is
        // returned.
        for (float x = 0; x < 1080; x += 4)
            for (float y = 900; y < 1020; y += 4)
                if (text.FindIntersectingLink({x, y}, nullptr) >= 0) return {x, y};
        // ADD_FAILURE is used because the fatal gtest macros need a function that returns void.
        // The test goes on with a zero point but is already marked as failed.
        ADD_FAILURE() << "no link on screen";
        return {};
    }
    static void Click(engine::Vector2 at) {
        // Press and release fall in separate frames, so the event system gets to process the one
        // before the other arrives.
        engine::PointerInput::InjectDown(at);
        engine::FrameHost::Instance().StepFrames(1);
        engine::PointerInput::InjectUp(at);
        engine::FrameHost::Instance().StepFrames(1);
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(LabelLinkTest, AClickOnALinkOpensItsIdOrItsTextAndOutsideAnyLinkNothing) {
    UiLabelLink& link = Link("See <link=\"https://corvane.example/id\">https://corvane.example/text</link> now.");
    const engine::Vector2 over = OverLink(link);
    Click(over);
    EXPECT_EQ(engine::Application::OpenedURLs(), (std::vector<std::string>{"https://corvane.example/id"}));

    link.UseTextAsLink = true;
    Click(over);
    // Stops the test if the second URL is absent, as back() would then read the first one.
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 2u);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://corvane.example/text");

    // x = 50 lies 10 pixels inside the label's left edge at 40, ahead of the link.
    Click({540 - 490, 960});  // on the label, outside the link
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 2u);
}

TEST_F(LabelLinkTest, OnlyAddressesTheRuleAllowsLeaveTheProgram) {
    UiLabelLink& link = Link("<link=\"file:///etc/passwd\">the file</link>");
    Click(OverLink(link));
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    // The refusal must also leave a trace, so at least one warning is expected.
    EXPECT_FALSE(engine::Console::Captured(engine::LogChannel::Warning).empty());
}

// With UseWebView the link opens the web-view popup with the address on its entity, not the browser.
TEST_F(LabelLinkTest, AWebViewLinkOpensThePopupWithItsAddress) {
    AddressableAssetsCatalogCollection catalogs;
    catalogs.WebView.GenericWebViewPopupRef = engine::AssetReference("WebView/GenericWebViewPopup");
    Contexts::sharedInstance().config->SetAddressableAssetsCatalog(&catalogs);
    // The app canvas the popup goes under.
    engine::GameObject* appCanvas = engine::GameObject::CreateWith<engine::RectTransform>("AppCanvas");
    GameEntity* canvasEntity = Contexts::sharedInstance().game->CreateEntity();
    canvasEntity->isAppCanvas(true);
    canvasEntity->AddView(&appCanvas->AddComponent<StavoView>());
    UiLabelLink& link = Link("<link=\"https://corvane.example/privacy\">privacy</link>");
    link.UseWebView = true;
    Click(OverLink(link));
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    std::vector<std::string> urls;
    // The popup is recognised by the URL component on an entity. Collecting all matches also
    // proves that a single click opens just one popup.
    for (GameEntity* entity : Contexts::sharedInstance().game->GetEntities())
        if (entity->hasWebViewPopupUrl()) urls.push_back(entity->webViewPopupUrl().Value);
    EXPECT_EQ(urls, (std::vector<std::string>{"https://corvane.example/privacy"}));
    // catalogs is a local whose address the config was given, so it is taken out before it goes
    // out of scope.
    Contexts::sharedInstance().config->RemoveAddressableAssetsCatalog();
}

}  // namespace
}  // namespace corvane
