/*
 * Feeds drag events, board bounds and frame steps to three skin views and checks the page turns,
 * scale, position and rotation that result. The views are created on bare game objects and driven
 * through their public calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/CleanEngineTest.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/input/PointerEventData.hpp"
#include "meta/skins/PageScrollView.hpp"
#include "engine/FrameHost.hpp"
#include "puzzle/skins/AbstractEnvironmentView.hpp"
#include "puzzle/skins/FlareView.hpp"

namespace corvane {
namespace {

using ViewsTest = testsupport::CleanEngineTest;

// Drags the pointer from x = 500 in the given steps (pixels between two drag events) and tells which way the
// page turned, if it did.
std::vector<bool> Swipe(PageScrollView& view, const std::vector<float>& steps, float dy = 0.0f) {
    std::vector<bool> turns;
    const auto connection = view.OnScroll.Subscribe([&turns](bool forward) { turns.push_back(forward); });
    engine::PointerEventData data;
    data.position = {500.0f, 500.0f};
    view.OnBeginDrag(data);
    for (float step : steps) {
        // The steps add up to a moving pointer position, and dy is added at every step, not once
        // per swipe.
        data.position = {data.position.x + step, data.position.y + dy};
        view.OnDrag(data);
    }
    view.OnEndDrag(data);
    // The view is reused for the next case, and the handler refers to the local list, which is
    // gone after the return.
    view.OnScroll.Unsubscribe(connection);
    return turns;
}

TEST_F(ViewsTest, APageTurnsOnOneLongStepNotOnManyShortOnes) {
    auto& view = engine::GameObject::Create("Viewport")->AddComponent<PageScrollView>();
    struct Case {
        const char* name;
        std::vector<float> steps;
        float dy;
        std::vector<bool> turns;
    };
    // The distance counts per event, not in total: four steps of 10 px cover 40 px without a turn,
    // while a single 25 px step turns.
    const std::vector<Case> cases = {
        {"one step of 25 px to the left: forward", {-25.0f}, 0.0f, {true}},
        {"one step of 25 px to the right: back", {25.0f}, 0.0f, {false}},
        {"many steps of 10 px: no turn", {-10.0f, -10.0f, -10.0f, -10.0f}, 0.0f, {}},
        {"the turn ends the drag: one turn only", {-25.0f, -25.0f}, 0.0f, {true}},
        {"a drag that starts upright scrolls and never turns", {-25.0f, -25.0f}, 40.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Swipe(view, c.steps, c.dy), c.turns);
    }
}

TEST_F(ViewsTest, SceneryFollowsTheBoardsBounds) {
    auto& view = engine::GameObject::Create("Scenery")->AddComponent<Qor::AbstractEnvironmentView>();
    // max = (3, 4, 0): 0.03 x 5.
    view.UpdateLevelBounds(engine::Bounds({1.5f, 2.0f, 0.0f}, {3.0f, 4.0f, 0.0f}));
    EXPECT_NEAR(view.transform().localScale().x, 0.15f, 1e-6f);
    EXPECT_NEAR(view.transform().localScale().z, 0.15f, 1e-6f);
    EXPECT_EQ(view.transform().position(), engine::Vector3(1.5f, 2.0f, 0.0f));
}

TEST_F(ViewsTest, TheFlareTurnsNinetyDegreesASecondOfFrameTime) {
    auto& flare = engine::GameObject::Create("Flare")->AddComponent<FlareView>();
    // 30 frames of 1/60 s are half a second, so 45 degrees. The tolerance of 2 degrees allows one
    // frame more or less, which is 1.5 degrees.
    for (int i = 0; i < 30; ++i) engine::FrameHost::Instance().Step(1.0 / 60.0);
    EXPECT_NEAR(flare.transform().localEulerAngles().z, 45.0f, 2.0f);
}

}  // namespace
}  // namespace corvane
