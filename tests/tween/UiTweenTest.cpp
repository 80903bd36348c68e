/*
 * Tweens the alpha, anchored position and fill amount of UI components and sprites, and checks
 * both the halfway and the final values. Each tween belongs to the component it was created for:
 * it ends when that component is destroyed, and that component's pointer is what Tweens::Kill
 * looks for. Several tweens can therefore run on one object without disturbing each other.
 */
#include "TweenFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "tween/UiTweens.hpp"

using tween::Ease;

TEST_F(TweenTest, FadesKeepTheColourAndReachTheirAlpha) {
    auto* object = engine::GameObject::Create("faded");
    auto* image = &object->AddComponent<engine::Image>();
    auto* group = &object->AddComponent<engine::CanvasGroup>();
    auto* sprite = &engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* text = &engine::GameObject::Create("text")->AddComponent<engine::Text>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    sprite->color = {1, 0.5f, 0, 0};
    text->SetColor({0, 0, 1, 0});

    tween::DOFade(*image, 0, 1).SetEase(Ease::Linear);
    tween::DOFade(*group, 0.5f, 1).SetEase(Ease::Linear);
    tween::DOFade(*sprite, 1, 1).SetEase(Ease::Linear);
    tween::DOFade(*text, 1, 2).SetEase(Ease::Linear);
    // Halfway through one second the image is at 0.5, and the group, which starts at alpha 1, is
    // at 0.75 on its way to 0.5. The text fade lasts two seconds, so it has done only a quarter.
    Frames(5);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-4);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(text->color().a, 0.25f, 1e-4);
    Frames(20);
    // The whole colour is compared, since a fade must write back red, green and blue unchanged.
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(sprite->color, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(text->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(TweenTest, AnchoredPositionAndFillAmountTweens) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("rect");
    // The cast is not checked at run time; it holds because CreateWith made the object with a
    // RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(&object->transform());
    auto* image = &object->AddComponent<engine::Image>();
    rect->SetAnchoredPosition({10, 20});
    image->SetFillAmount(0);

    tween::DOAnchorPos(*rect, {30, 40}, 1).SetEase(Ease::Linear);
    tween::DOFillAmount(*image, 1, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(rect->anchoredPosition().x, 20, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, 30, 1e-3);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(30, 40));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);

    tween::DOAnchorPosX(*rect, 0, 1);
    tween::DOAnchorPosY(*rect, 0, 2);
    // After 1.1 s the x tween has finished and the slower y tween is still on its way, so ending
    // one axis must neither stop the other nor overwrite it.
    Frames(11);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
    EXPECT_GT(rect->anchoredPosition().y, 0);
    Frames(11);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
}

TEST_F(TweenTest, AUiTweenEndsWithItsComponentAndIsKilledThroughIt) {
    auto* object = engine::GameObject::Create("gone");
    auto* image = &object->AddComponent<engine::Image>();
    auto* kept = &engine::GameObject::Create("kept")->AddComponent<engine::Image>();
    tween::Tween fade = tween::DOFade(*image, 0, 1);
    tween::Tween fill = tween::DOFillAmount(*kept, 0, 1);
    Frames(1);
    engine::Object::Destroy(object);
    // The tween update after the destroy must not write into the freed image (the sanitizers watch).
    Frames(3);
    EXPECT_FALSE(fade.IsActive());
    // The count of 1 shows that the tween on the other object was untouched by the destroy and is
    // found by its image, not by its game object.
    EXPECT_EQ(tween::Tweens::Kill(kept), 1);
    EXPECT_FALSE(fill.IsActive());
}
