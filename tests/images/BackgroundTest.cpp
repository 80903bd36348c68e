/*
 * Checks how a background stretches and shifts to cover the safe area's strips. The first layout
 * comes from the safe area already set when the widget is built; later ones arrive only when the
 * event system executes, and only while the object is active.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "events/app/AppEventSystemClasses.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {
namespace {

class BackgroundTest : public testsupport::CleanEngineTest {
protected:
    static engine::RectTransform& Background() {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Background");
        object->AddComponent<engine::Image>();
        object->AddComponent<UiImage>();
        object->AddComponent<UiBackground>();
        return static_cast<engine::RectTransform&>(object->transform());
    }
};

TEST_F(BackgroundTest, ABackgroundReachesBehindBothStripsCentredBetweenThem) {
    AppContext& app = *Contexts::sharedInstance().app;
    // Strips of 90 and 34 pixels with one canvas unit per pixel.
    app.SetSafeArea(90, 34, 0, 0);
    // Set before the background is built, since the first expectations run without any event being
    // delivered.
    app.SetSafeAreaFactor({0, 124}, {0, 124}, {1080, 2044});
    engine::RectTransform& rect = Background();
    // Position is half the difference of the strips, (90 - 34) / 2 = 28; the height grows by their
    // sum plus one, 90 + 34 + 1 = 125.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0, 28));
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(0, 125));

    // A later safe area follows through the event; the halving truncates toward zero.
    AnySafeAreaEventSystem events(Contexts::sharedInstance());
    app.ReplaceSafeArea(0, 35, 0, 0);
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    // (0 - 35) / 2 is -17.5 and becomes -17, where rounding down would give -18; the height is 0 +
    // 35 + 1 = 36.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0, -17));
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(0, 36));

    // Inactive, it no longer listens.
    rect.gameObject().SetActive(false);
    app.ReplaceSafeArea(100, 0, 0, 0);
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    // Had it still listened, the new strips would have made the height 101.
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(0, 36));
}

}  // namespace
}  // namespace corvane
