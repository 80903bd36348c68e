/*
 * Publishes a theme through the config context, then builds images and a scroll view and checks
 * that activation gives them the theme's look. A UiElement on the same object decides through
 * IsThemeable whether that happens.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "ui/images/UiScrollView.hpp"
#include "ui/images/UiThemeableImage.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {
namespace {

class ThemedImageTest : public testsupport::CleanEngineTest {};

TEST_F(ThemedImageTest, ImagesAndScrollBarsTakeTheThemesLookOnlyWhenThemeable) {
    PrefabThemeConfig theme;
    theme._uiThemeableImage.Color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    theme._scrollbarSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    theme._scrollbarColor = engine::Color(0, 1, 0, 1);
    Contexts::sharedInstance().config->SetThemeConfig(&theme);

    auto image = [](bool themeable) -> engine::Image& {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Image");
        // The object is assembled while inactive, so IsThemeable is already set when activation
        // brings UiThemeableImage to life.
        object->SetActive(false);
        auto& engineImage = object->AddComponent<engine::Image>();
        engineImage.SetColor(engine::Color(1, 1, 1, 1));
        object->AddComponent<UiElement>().IsThemeable = themeable;
        object->AddComponent<UiThemeableImage>();
        object->SetActive(true);
        return engineImage;
    };
    EXPECT_EQ(image(true).color(), theme._uiThemeableImage.Color);
    // White is the colour set by the lambda, so an image that is not themeable keeps what it had.
    EXPECT_EQ(image(false).color(), engine::Color(1, 1, 1, 1));

    engine::GameObject* list = engine::GameObject::CreateWith<engine::RectTransform>("List");
    list->SetActive(false);
    engine::GameObject* bar = engine::GameObject::CreateWith<engine::RectTransform>("Bar");
    bar->transform().SetParent(&list->transform(), false);
    auto& barImage = bar->AddComponent<engine::Image>();
    // IsThemeable is not touched here, so the scroll bar check relies on its default letting the
    // theme through.
    list->AddComponent<UiElement>();
    list->AddComponent<UiScrollView>().VerticalScrollbar = &barImage;  // no horizontal bar: skipped
    // VerticalScrollbar has to be assigned before this, as the look is checked right after
    // activation with no frame in between.
    list->SetActive(true);
    EXPECT_EQ(barImage.sprite(), theme._scrollbarSprite);
    EXPECT_EQ(barImage.color(), theme._scrollbarColor);
}

}  // namespace
}  // namespace corvane
