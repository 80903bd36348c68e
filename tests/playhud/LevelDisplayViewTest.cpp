#include "HudFixture.hpp"
#include "engine/ui/Text.hpp"
#include "puzzle/hud/LevelDisplayView.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::playhud_test {

namespace {

class LevelDisplayViewTest : public HudFixture {
protected:
    // The game's interface, as the game makes it when it starts; the title links itself when it wakes.
    Qor::LevelDisplayView* GameUi() {
        ui = Request(catalogs->QorGameUi.QorGameUiRef);
        Frame();
        IView* view = ui->hasView() ? ui->view().Value : nullptr;
        if (view == nullptr) return nullptr;
        return view->gameObject().GetComponentInChildren<Qor::LevelDisplayView>(true);
    }
    static std::string Shown(const Qor::LevelDisplayView& title) { return title.Label->Label()->text(); }

    GameEntity* ui = nullptr;
};

}  // namespace

TEST_F(LevelDisplayViewTest, TheTitleNamesTheLevelOrBonusCountedFromOne) {
    struct Case {
        const char* type;
        int level;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Normal", 0, "Level 1"},
        {"Bonus", 2, "Bonus 3"},
        {"Normal", 41, "Level 42"},
        {"Bonus", 0, "Bonus 1"},
    };
    Qor::LevelDisplayView* title = GameUi();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->Label, nullptr);
    // The copy's label is its own, on the title's object.
    EXPECT_EQ(&title->Label->gameObject(), &title->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        game().ReplaceQorLevelType(c.type);
        game().ReplaceCurrentLevel(c.level);
        Frame();
        EXPECT_EQ(Shown(*title), c.shown);
        EXPECT_EQ(title->Label->Text(), c.shown);
    }
}

TEST_F(LevelDisplayViewTest, ATitleMadeDuringALevelShowsItAtOnceAndFollowsTheLevelType) {
    // The level service reads the current level of the running game.
    AppEntity* qor = contexts->app->CreateEntity();
    qor->AddGame("Qor", nullptr);
    qor->isActiveGame(true);
    game().ReplaceQorLevelType("Normal");
    game().ReplaceCurrentLevel(6);
    game().ReplaceLevelType("Normal");
    Frame();
    Qor::LevelDisplayView* title = GameUi();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Shown(*title), "Level 7");

    // The type changes without a new current level: the title is shown again for the current level.
    game().ReplaceQorLevelType("Bonus");
    game().ReplaceLevelType("Bonus");
    Frame();
    EXPECT_EQ(Shown(*title), "Bonus 7");
}

TEST_F(LevelDisplayViewTest, TheTitleHidesWhileAScreenIsOpenAndShowsTheLevelWhenBack) {
    Qor::LevelDisplayView* title = GameUi();
    ASSERT_NE(title, nullptr);
    game().ReplaceQorLevelType("Normal");
    game().ReplaceCurrentLevel(1);
    Frame();
    ModalStack(ModalCategory::Screen, 1);
    Frame();
    EXPECT_FALSE(title->gameObject().activeSelf());
    // A level change while hidden is shown when the screen closes.
    game().ReplaceCurrentLevel(2);
    Frame();
    ModalStack(ModalCategory::Popup, 1);
    Frame();
    EXPECT_FALSE(title->gameObject().activeSelf());
    ModalStack(ModalCategory::Screen, 0);
    Frame();
    EXPECT_TRUE(title->gameObject().activeSelf());
    EXPECT_EQ(Shown(*title), "Level 3");
}

TEST_F(LevelDisplayViewTest, TheTitleLetsItsListenerEntitiesGoWithItsObject) {
    const int gameListeners = game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count();
    Qor::LevelDisplayView* title = GameUi();
    ASSERT_NE(title, nullptr);
    // The title's listener entity, and those of the HUD around it, of its star bar and of its skin button.
    EXPECT_EQ(game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count(), gameListeners + 4);
    engine::Object::Destroy(&ui->view().Value->gameObject());
    Frame();
    EXPECT_EQ(game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count(), gameListeners);
    // Events after it went reach nothing.
    game().ReplaceCurrentLevel(9);
    ModalStack(ModalCategory::Screen, 1);
    Frame();
}

}  // namespace corvane::playhud_test
