#include <gtest/gtest.h>

#include <memory>

#include "common/CleanEngineTest.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "events/app/AppEventSystemClasses.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/standins/AdService.hpp"
#include "ui/images/UiBanner.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {
namespace {

class BannerTest : public testsupport::CleanEngineTest {
protected:
    static UiBanner& Banner() {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Banner");
        object->AddComponent<engine::Image>();
        object->AddComponent<UiImage>();
        object->AddComponent<engine::LayoutElement>();
        return object->AddComponent<UiBanner>();
    }

    void SetUp() override {
        CleanEngineTest::SetUp();
        _added = std::make_unique<AnyActiveGameEventSystem>(Contexts::sharedInstance());
        _removed = std::make_unique<AnyActiveGameRemovedEventSystem>(Contexts::sharedInstance());
    }

    // Delivers the active-game events raised since the last call.
    void DeliverActiveGame() {
        static_cast<ecs::IExecuteSystem&>(*_added).Execute();
        static_cast<ecs::IExecuteSystem&>(*_removed).Execute();
    }

    std::unique_ptr<AnyActiveGameEventSystem> _added;
    std::unique_ptr<AnyActiveGameRemovedEventSystem> _removed;
};

TEST_F(BannerTest, TheStripShowsOnlyWhileAGameIsActiveAndAdsAreNotDisabled) {
    AppContext& app = *Contexts::sharedInstance().app;
    UiBanner& banner = Banner();
    engine::GameObject& object = banner.gameObject();
    // No game yet: the strip keeps no room.
    EXPECT_FALSE(object.activeSelf());
    // Its image only reserves room: the advertisement is drawn by the ad service.
    EXPECT_FALSE(object.GetComponent<engine::Image>()->enabled());

    AppEntity& game = *app.CreateEntity();
    game.isActiveGame(true);
    DeliverActiveGame();
    EXPECT_TRUE(object.activeSelf());

    AdService::Instance().SetAdsDisabled(true);
    EXPECT_FALSE(object.activeSelf());

    // Still hidden while a game becomes active again with ads disabled.
    game.isActiveGame(false);
    DeliverActiveGame();
    game.isActiveGame(true);
    DeliverActiveGame();
    EXPECT_FALSE(object.activeSelf());

    // Ads back on while a game is active: the strip returns; the game ending hides it.
    AdService::Instance().SetAdsDisabled(false);
    EXPECT_TRUE(object.activeSelf());
    game.isActiveGame(false);
    DeliverActiveGame();
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(BannerTest, ADestroyedStripNoLongerFollowsTheAdService) {
    UiBanner& banner = Banner();
    engine::Object::DestroyImmediate(&banner.gameObject());
    EXPECT_FALSE(AdService::Instance().AdsDisabledChanged.HasSubscribers());
    AdService::Instance().SetAdsDisabled(true);  // would reach a destroyed strip
}

TEST_F(BannerTest, TheHeightFollowsASafeAreaChangeInCanvasUnits) {
    AppContext& app = *Contexts::sharedInstance().app;
    app.SetSafeArea(0, 0, 0, 0);
    // Two screen pixels per canvas unit.
    app.SetSafeAreaFactor({0, 200}, {0, 100}, {540, 960});
    UiBanner& banner = Banner();
    banner.Height = 200;
    AnySafeAreaEventSystem events(Contexts::sharedInstance());
    app.ReplaceSafeArea(90, 34, 0, 0);
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    auto& rect = static_cast<engine::RectTransform&>(banner.transform());
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(0, 100));
    EXPECT_EQ(banner.GetComponent<engine::LayoutElement>()->preferredHeight, 100.0f);
}

}  // namespace
}  // namespace corvane
