#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SkinFixture.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "puzzle/skins/SkinProgressView.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Tweens.hpp"

namespace corvane::skintest {
namespace {

using Way = SkinUnlockType;

// The progress bar over the skin feature: three progress skins p1..p3 (in that unlock order) besides the
// default, and the bar's view on an object of its own (no widgets: the rules do not need them).
class SkinProgressTest : public SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        RandomService::Game = std::make_shared<RandomService>(11);
        catalogue.Add("Placeable", "def", Way::Money, 0, true);
        catalogue.Add("Placeable", "p1", Way::Progress, 1);
        catalogue.Add("Placeable", "p2", Way::Progress, 2);
        catalogue.Add("Placeable", "p3", Way::Progress, 3);
        Run();
        Frame();
    }

    // One level end: a fresh bar set up and played to its end.
    SkinProgressView& LevelEnd() {
        if (bar_ != nullptr) engine::Object::DestroyImmediate(&bar_->gameObject());
        bar_ = &engine::GameObject::Create("SkinProgress")->AddComponent<SkinProgressView>();
        bar_->Setup(C());
        Frame();  // the popup's reveal runs a while before the bar plays
        bar_->Show(0.2f, [this] { ++continued; });
        for (int i = 0; i < 20; ++i) tween::Tweens::Update(0.1f, 0.1f);
        Frame();
        return *bar_;
    }

    SkinProgressView* bar_ = nullptr;
    int continued = 0;
};

TEST_F(SkinProgressTest, EachLevelAddsAStepFromMinUpToMaxAndTheBarStopsAtAHundred) {
    // 95 and a step of 8 is 100, not 103: the skin is offered and the bar waits for the player.
    settings.SetProgress(8, 9);
    Game().ReplaceSkinProgress(95);
    SkinProgressView& full = LevelEnd();
    EXPECT_EQ(full.OldProgress(), 95);
    EXPECT_EQ(full.NewProgress(), 100);
    EXPECT_EQ(userData->GetInt("Qor.Skin.Progress"), 100) << "stored before any animation";
    EXPECT_TRUE(full.OffersSkin());
    EXPECT_EQ(continued, 0) << "Continue waits for take or decline";
    EXPECT_EQ(Game().skinProgressPreviousSkin().Value, "p1");
    EXPECT_FALSE(Game().hasSkinProgressCurrentSkin());
    EXPECT_EQ(Stored("Progress.CurrentSkin"), "p1") << "closing the game now offers p1 again at 100";

    struct Case {
        const char* name;
        int32_t min, max;
        int32_t low, high;  // the steps seen must cover exactly low..high
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"10 and 20: 10 to 19", 10, 20, 10, 19, false},
        {"equal bounds: a constant step", 5, 5, 5, 5, false},
        {"reversed bounds: drawn between the two, with an error", 20, 10, 10, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Console::StartCapture();
        engine::Console::ClearCaptured();
        std::set<int32_t> steps;
        for (int i = 0; i < 300; ++i) {
            const int32_t step = SkinProgressView::DrawStep(c.min, c.max);
            ASSERT_GE(step, c.low);
            ASSERT_LE(step, c.high);
            steps.insert(step);
        }
        EXPECT_EQ(*steps.begin(), c.low);
        EXPECT_EQ(*steps.rbegin(), c.high);
        EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Error).empty(), !c.logsError);
    }

    // A bar below 100 lets the popup go on at once, and keeps filling the same skin.
    Game().ReplaceSkinProgressCurrentSkin("p2");
    Game().ReplaceSkinProgress(0);
    settings.SetProgress(10, 20);
    continued = 0;
    SkinProgressView& partial = LevelEnd();
    EXPECT_EQ(partial.CurrentSkin(), "p2");
    EXPECT_GE(partial.NewProgress(), 10);
    EXPECT_LE(partial.NewProgress(), 19);
    EXPECT_FALSE(partial.OffersSkin());
    EXPECT_EQ(continued, 1);
}

TEST_F(SkinProgressTest, UndeclinedSkinsComeFirstThenARandomDeclinedOneAvoidingTheLastOffered) {
    settings.SetProgress(100, 101);
    // Never declined: by unlock order.
    EXPECT_EQ(LevelEnd().CurrentSkin(), "p1");
    // A declined skin is unlockable and the bar starts again from empty.
    Skin("p1")->isSkinUnlockable(true);
    Game().ReplaceSkinProgressCurrentSkin("");
    Game().ReplaceSkinProgress(0);
    EXPECT_EQ(LevelEnd().CurrentSkin(), "p2");

    // All declined, p3 offered last: p1 or p2 at random, never p3.
    Skin("p2")->isSkinUnlockable(true);
    Skin("p3")->isSkinUnlockable(true);
    std::set<std::string> picks;
    for (int i = 0; i < 40; ++i) {
        Game().ReplaceSkinProgressCurrentSkin("");
        Game().ReplaceSkinProgressPreviousSkin("p3");
        Game().ReplaceSkinProgress(0);
        picks.insert(LevelEnd().CurrentSkin());
    }
    EXPECT_EQ(picks, (std::set<std::string>{"p1", "p2"}));

    // The last one offered is offered again when it is the only locked one left; once won, nothing is.
    Skin("p1")->isSkinUnlocked(true);
    Skin("p2")->isSkinUnlocked(true);
    Game().ReplaceSkinProgressCurrentSkin("");
    Game().ReplaceSkinProgressPreviousSkin("p3");
    EXPECT_EQ(LevelEnd().CurrentSkin(), "p3");
    Skin("p3")->isSkinUnlocked(true);
    Game().ReplaceSkinProgressCurrentSkin("");
    continued = 0;
    SkinProgressView& none = LevelEnd();
    EXPECT_FALSE(none.HasSkin());
    EXPECT_FALSE(none.gameObject().activeSelf()) << "no skin: the bar stays hidden";
    EXPECT_EQ(continued, 1) << "the popup still goes on";
}

}  // namespace
}  // namespace corvane::skintest
