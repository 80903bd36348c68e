/*
 * Checks how a canvas and a camera adapt to the part of the screen left visible between a top and
 * a bottom strip. Device() writes the measured area and its scaling factors into the shared App
 * context, MakeCanvas() or a camera object supplies the component under test, and Frame() steps
 * the engine once so that the component can act. The area has to be in the context before that
 * first frame, because that is when the component adapts. A later change reaches a canvas through
 * the event system, which one test runs by hand.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/world/Camera.hpp"
#include "events/app/AppEventSystemClasses.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "startup/loaders/InitAppSystemsLoader.hpp"
#include "ui/safearea/SafeAreaCamera.hpp"
#include "ui/safearea/SafeAreaCanvas.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"

namespace corvane {
namespace {

// Serves both as the resolution the canvas scaler starts with and as the reference for the area
// computation, so a screen of exactly this size needs no adaptation.
const engine::Vector2 Reference{1080.0f, 1920.0f};

class SafeAreaBehaviourTest : public testsupport::CleanEngineTest {
protected:
    // The screen and its hidden strips, measured into the App context as start-up does.
    static void Device(int width, int height, int top, int bottom, bool replace = false) {
        // Size and insets are both set before safeArea() is read, so the computed values belong to
        // this device and not to the one before it.
        engine::Screen::SetSize(width, height);
        engine::Screen::SetInsets(top, bottom);
        const auto values = InitAppSystemsLoader::ComputeSafeArea(width, height, engine::Screen::safeArea(), Reference);
        AppContext& app = *Contexts::sharedInstance().app;
        // Passing replace makes a difference only while the context holds no area yet; once it
        // holds one, this branch is taken anyway.
        if (replace || app.hasSafeArea()) {
            app.ReplaceSafeArea(values.Top, values.Bottom, values.Left, values.Right);
        } else {
            app.SetSafeArea(values.Top, values.Bottom, values.Left, values.Right);
        }
        // The factors go through Replace even the first time, when the context has none, so no
        // check like the one above is needed.
        app.ReplaceSafeAreaFactor(values.BorderScreenSize, values.BorderCanvasSize, values.RequiredCanvasSize);
    }

    // Non-owning pointers to the parts the tests inspect, valid as long as the canvas objects
    // exist.
    struct CanvasParts {
        engine::CanvasScaler* scaler;
        engine::LayoutElement* top;
        engine::LayoutElement* bottom;
        engine::RectTransform* content;
    };
    static CanvasParts MakeCanvas() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        auto& scaler = root->AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = Reference;
        // Without forced expansion the spare height goes to the child with flexible height, so the
        // spacers stay at their preferred height.
        root->AddComponent<engine::VerticalLayoutGroup>().childForceExpandHeight = false;
        auto child = [&](const char* name) -> engine::GameObject& {
            engine::GameObject* made = engine::GameObject::CreateWith<engine::RectTransform>(name);
            made->transform().SetParent(&root->transform(), false);
            return *made;
        };
        // Top and Bottom are filled in after the component is added. That is early enough, since
        // it adapts only on its first frame.
        auto& safe = root->AddComponent<SafeAreaCanvas>();
        safe.Top = &child("Top").AddComponent<engine::LayoutElement>();
        // The children are made in the order Top, Content, Bottom, because the vertical group
        // stacks them in that order.
        engine::GameObject& content = child("Content");
        content.AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
        safe.Bottom = &child("Bottom").AddComponent<engine::LayoutElement>();
        // No adaptation yields -1, so a test can tell an untouched spacer (-1) from one that was
        // set to no height (0).
        safe.Top->preferredHeight = safe.Bottom->preferredHeight = -1.0f;
        return {&scaler, safe.Top, safe.Bottom, static_cast<engine::RectTransform*>(&content.transform())};
    }

    static void Frame() { engine::FrameHost::Instance().StepFrames(1); }
};

TEST_F(SafeAreaBehaviourTest, WithoutANotchSpacersAreZeroAndTheReferenceStays) {
    Device(1080, 1920, 0, 0);
    CanvasParts canvas = MakeCanvas();
    Frame();
    EXPECT_EQ(canvas.top->preferredHeight, 0.0f);
    EXPECT_EQ(canvas.bottom->preferredHeight, 0.0f);
    EXPECT_EQ(canvas.scaler->referenceResolution, Reference);
}

TEST_F(SafeAreaBehaviourTest, ACanvasCreatedLateAdaptsOnItsFirstFrameAndFollowsReplacements) {
    // Two frames pass with the area already in place before the canvas exists, so the canvas has
    // to read the current values itself and cannot rely on having seen them arrive.
    Device(1080, 2340, 90, 34);
    Frame();
    Frame();
    CanvasParts canvas = MakeCanvas();
    EXPECT_EQ(canvas.top->preferredHeight, -1.0f);  // not before its first frame
    Frame();
    const auto& factor = Contexts::sharedInstance().app->safeAreaFactor();
    EXPECT_EQ(canvas.scaler->referenceResolution, factor.RequiredCanvasSize);
    EXPECT_EQ(canvas.top->preferredHeight, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(90)));
    EXPECT_EQ(canvas.bottom->preferredHeight, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(34)));
    // The content lies between the spacers, inside the visible part.
    const auto& root = static_cast<const engine::RectTransform&>(*canvas.content->parent());
    // Checks the layout result and not just the preferred heights: the content gets what the root
    // has left after both spacers, within one unit of rounding.
    EXPECT_NEAR(canvas.content->rect().height,
                root.rect().height - canvas.top->preferredHeight - canvas.bottom->preferredHeight, 1.0f);
    EXPECT_GT(canvas.top->preferredHeight, 0.0f);

    // A later safe area reaches it through the event.
    AnySafeAreaEventSystem events(Contexts::sharedInstance());
    // No Frame() follows this replacement. The heights checked below can therefore come only from
    // the event system, which was built before the change and is executed by hand.
    Device(1080, 2340, 120, 0, /*replace=*/true);
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    EXPECT_EQ(canvas.top->preferredHeight, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(120)));
    EXPECT_EQ(canvas.bottom->preferredHeight, 0.0f);
}

TEST_F(SafeAreaBehaviourTest, PhysicalHeightScalesByTheBorderFactorsAndTruncates) {
    // This has to stay ahead of the first Device() call, which would put factors into the context.
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(77), 77);  // no factors yet
    Device(1080, 1920, 0, 0);
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(77), 77);  // no border: unchanged
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(77.9f), 77);
    Device(1080, 2340, 90, 34);
    const auto& factor = Contexts::sharedInstance().app->safeAreaFactor();
    // Multiplies before dividing. In float another order can round differently, and near a whole
    // number the truncated result would then differ by one.
    const float exact = factor.BorderCanvasSize.y * 90.0f / factor.BorderScreenSize.y;
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(90), static_cast<int>(exact));
    // Rounding down would give one less here whenever the exact value has a fraction.
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(-90), static_cast<int>(-exact));  // toward zero
}

struct CameraCase {
    const char* name;
    int width, height, top, bottom;
    float size;    // expected orthographic size for an initial size of 5
    float shiftY;  // expected rise of the camera
};

TEST_F(SafeAreaBehaviourTest, TheCameraFitsTheVisibleRectangleAtItsAspect) {
    // At 9:16 a width of 1080 goes with a height of 1080 / 0.5625 = 1920. A height of 2340 shows
    // 2340 / 1920 times as much, so the size grows from 5 to 6.09375 and the visible width stays
    // the same.
    const float tall = 2340.0f / (1080.0f / 0.5625f) * 5.0f;
    // The camera rises by half the strip. With 2 * 6.09375 units over 2340 pixels, 50 pixels are
    // about 0.26 units, the same as tall / 2340 * 100.
    for (const CameraCase& c : {
             CameraCase{"9:16 without notch keeps its size", 1080, 1920, 0, 0, 5.0f, 0.0f},
             CameraCase{"a wider screen keeps its size", 1440, 1920, 0, 0, 5.0f, 0.0f},
             CameraCase{"a taller screen grows without shift", 1080, 2340, 0, 0, tall, 0.0f},
             CameraCase{"9:19.5 with a top strip fits the width and rises", 1080, 2340, 100, 0, tall,
                        tall / 2340.0f * 100.0f},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset engine, so the camera of the previous case does not take
        // part in this frame.
        engine::StaticReset::RunAll();
        Device(c.width, c.height, c.top, c.bottom);
        engine::GameObject* object = engine::GameObject::Create("Camera");
        // None of the coordinates is zero, so the checks show that the rise is added to the
        // starting y and that x and z are kept.
        object->transform().SetPosition({1.0f, 2.0f, -10.0f});
        auto& camera = object->AddComponent<engine::Camera>();
        camera.orthographicSize = 5.0f;
        object->AddComponent<SafeAreaCamera>();
        Frame();
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f);
        const engine::Vector3 at = object->transform().position();
        EXPECT_NEAR(at.y, 2.0f + c.shiftY, 1e-4f);
        EXPECT_EQ(at.x, 1.0f);
        EXPECT_EQ(at.z, -10.0f);
    }
}

TEST_F(SafeAreaBehaviourTest, AScreenWithoutAreaLeavesEverythingAsItWas) {
    Device(1080, 2340, 90, 34);
    engine::GameObject* object = engine::GameObject::Create("Camera");
    auto& camera = object->AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    object->AddComponent<SafeAreaCamera>();
    CanvasParts canvas = MakeCanvas();
    // Strips that cover the whole height: nothing visible, as in a minimised window.
    AppContext& app = *Contexts::sharedInstance().app;
    // 1200 + 1140 = 2340, the full screen height. The area is replaced before the first frame, so
    // camera and canvas never see the usable one that Device() stored.
    app.ReplaceSafeArea(1200, 1140, 0, 0);
    Frame();
    EXPECT_EQ(camera.orthographicSize, 5.0f);
    EXPECT_EQ(canvas.top->preferredHeight, -1.0f);
    EXPECT_EQ(canvas.scaler->referenceResolution, Reference);
}

}  // namespace
}  // namespace corvane
