/*
 * Drives a BarView built by hand through its two behaviours: easing the fill towards a given
 * share, and popping the winner's crown once the game is won. MakeBar assembles the object tree
 * the view expects, SetData feeds it, and the fixture's fixed frame step makes fill values and
 * animation times predictable.
 */
#include "PlayFixture.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "puzzle/views/BarView.hpp"

namespace corvane::play_test {

namespace {

class BarViewTest : public PlayFixture {
public:
    Qor::BarView* MakeBar() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Bar View");
        // The children carry the view's own name constants and exist before the component is
        // added, so that it can find them by the time the first frame has run.
        for (const char* name : {Qor::BarView::BarName, Qor::BarView::CrownName}) {
            engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
            child->transform().SetParent(&root->transform(), false);
            auto& image = child->AddComponent<engine::Image>();
            image.type = engine::Image::Type::Filled;
            image.SetFillAmount(0.0f);
        }
        engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>(Qor::BarView::LabelName);
        label->transform().SetParent(&root->transform(), false);
        label->AddComponent<engine::Text>();
        auto& bar = root->AddComponent<Qor::BarView>();
        Frame();  // Start
        return &bar;
    }
};

}  // namespace

TEST_F(BarViewTest, SetDataEasesTheFillAndShowsTheFlooredPercentage) {
    // Frames of 1/16 s: each call moves clamp(frame time x 5, 0, 1) = 0.3125 of the way.
    engine::FrameHost::Instance().SetStepSeconds(0.0625);
    // The step is set before this call because MakeBar runs a frame, and that frame's length is
    // what the first SetData eases by.
    Qor::BarView* bar = MakeBar();
    ASSERT_NE(bar->Bar, nullptr);
    ASSERT_NE(bar->Label, nullptr);
    bar->SetData(1.0f, false);
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 0.3125f);
    EXPECT_EQ(bar->Label->text(), "31%");
    bar->SetData(0.5f, true);
    // From 0.3125 towards 0.5 the step is 0.1875 x 0.3125 = 0.05859375, which gives 0.37109375 and
    // a floored label of 37.
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 0.37109375f);
    EXPECT_EQ(bar->Label->text(), "37%");
    // Long frames move the whole way, no further.
    engine::FrameHost::Instance().SetStepSeconds(0.5);
    // One frame has to pass before the longer step counts as the frame time. Then 0.5 x 5 = 2.5 is
    // clamped to 1 and the fill lands on its target.
    Frame();
    bar->SetData(0.25f, true);
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 0.25f);
    EXPECT_TRUE(bar->winner());
}

TEST_F(BarViewTest, TheWinnersCrownPopsAfterTheSweep) {
    Start({"P.", "1E", "1E", "1E"});  // a board three rows high: bounds height 2
    Qor::BarView* bar = MakeBar();
    bar->SetData(0.5f, true);
    int listeners = 0;
    // Finding exactly one listener now gives meaning to the check at the end that none is left.
    for (GameEntity* entity : contexts->game->GetEntities())
        if (entity->hasQorAnyWonListener()) ++listeners;
    EXPECT_EQ(listeners, 1);

    contexts->game->isQorWon(true);
    Frame();
    engine::Transform& crown = bar->Crown->transform();
    // Eight frames of 0.02 s stay below the delay of 2 x 0.1 = 0.2 s. The later waits look at
    // about 0.4 s, during the pop, and 0.6 s, after it.
    Wait(0.16f);
    EXPECT_FLOAT_EQ(crown.localScale().x, 1.0f) << "waits 0.1 s per row of the bounds";
    Wait(0.24f);
    EXPECT_GT(crown.localScale().x, 1.1f);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(crown.localScale().x, 1.0f);

    // Gone with its listener entity.
    engine::Object::Destroy(&bar->gameObject());
    Frame();
    for (GameEntity* entity : contexts->game->GetEntities()) EXPECT_FALSE(entity->hasQorAnyWonListener());
}

}  // namespace corvane::play_test
