#include "HudFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/hud/TryGridView.hpp"

namespace corvane::playhud_test {

namespace {

const engine::Color Violet(0.5f, 0.1f, 0.9f);
const engine::Color Orange(1.0f, 0.5f, 0.0f);

class TryGridViewTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        blocks = std::make_shared<Qor::PlaceableSkinData>();
        blocks->Colors = {Violet, engine::Color::red()};
        blocks->MovesIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
        Skin("violet", blocks, true);
    }

    Qor::TryGridView* Row() {
        GameEntity* entity = Request(catalogs->Game.TryGridRef);
        Frame();
        return ViewOf<Qor::TryGridView>(entity);
    }

    // A level start as the level flow makes it: its type, then the current level, then its moves.
    void StartLevel(int level, int moves, const char* type = "Normal") {
        game().ReplaceLevelType(type);
        game().ReplaceCurrentLevel(level);
        Frame();
        game().ReplaceQorPlayerMoves(moves);
        Frame();
    }
    void Spend(int left) {
        game().ReplaceQorPlayerMoves(left);
        Frame();
        Run(0.25f);
    }

    static std::vector<float> Scales(const Qor::TryGridView& view) {
        std::vector<float> scales;
        for (engine::GameObject* icon : view.tries())
            scales.push_back(std::round(icon->transform().localScale().x * 100.0f) / 100.0f);
        return scales;
    }
    static engine::Image& ImageOf(engine::GameObject* icon) { return *icon->GetComponent<engine::Image>(); }

    std::shared_ptr<Qor::PlaceableSkinData> blocks;
};

}  // namespace

TEST_F(TryGridViewTest, FiveMovesShowFiveIconsAndEachSpentMoveShrinksTheLastOneStanding) {
    Qor::TryGridView* view = Row();
    ASSERT_NE(view, nullptr);
    StartLevel(0, 5);
    ASSERT_EQ(view->tries().size(), 5u);
    for (engine::GameObject* icon : view->tries()) {
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(&icon->transform().parent()->gameObject(), &view->Grid->gameObject());
        EXPECT_EQ(ImageOf(icon).color(), Violet);
        EXPECT_EQ(ImageOf(icon).sprite(), blocks->MovesIcon);
    }
    ExpectNear(view->GridBackground->localScale(), {5.0f, 1.0f, 1.0f});
    EXPECT_FALSE(view->Text->activeSelf());
    EXPECT_TRUE(view->Grid->IsChildOf(view->transform()));

    const std::vector<std::vector<float>> expected = {
        {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0}, {1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int left = 4; left >= 0; --left) {
        SCOPED_TRACE(left);
        Spend(left);
        EXPECT_EQ(Scales(*view), expected[static_cast<std::size_t>(4 - left)]);
    }

    // The next level's first moves value builds a new row.
    StartLevel(1, 3);
    EXPECT_EQ(Scales(*view), (std::vector<float>{1, 1, 1}));
    ExpectNear(view->GridBackground->localScale(), {3.0f, 1.0f, 1.0f});
}

TEST_F(TryGridViewTest, AChallengeRemovesTheRowAndLeavingItRebuildsIt) {
    Qor::TryGridView* view = Row();
    ASSERT_NE(view, nullptr);
    StartLevel(21, 2);
    ASSERT_EQ(view->tries().size(), 2u);
    ASSERT_TRUE(view->Text->activeSelf());
    std::vector<engine::ObjectRef<engine::GameObject>> icons(view->tries().begin(), view->tries().end());

    StartLevel(0, 7, "Challenge");
    EXPECT_TRUE(view->isChallenge());
    EXPECT_TRUE(view->tries().empty());
    for (const auto& icon : icons) EXPECT_FALSE(icon);
    EXPECT_FALSE(view->Text->activeSelf());
    EXPECT_EQ(view->BackgroundImage->color(), engine::Color::clear());
    // Moves during the challenge build nothing.
    Spend(6);
    EXPECT_TRUE(view->tries().empty());

    StartLevel(5, 4);
    EXPECT_FALSE(view->isChallenge());
    EXPECT_EQ(Scales(*view), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(TryGridViewTest, TheHintOfTheTwentySecondLevelPulsesUntilAMoveIsSpent) {
    struct Case {
        const char* name;
        float waitBeforeSpending;  // seconds after the row was built
    };
    // During the punch, and once the endless pulse that follows it runs.
    for (const Case c : {Case{"during the punch", 0.5f}, Case{"during the pulse", 1.9f}}) {
        SCOPED_TRACE(c.name);
        Qor::TryGridView* view = Row();
        ASSERT_NE(view, nullptr);
        StartLevel(21, 2);
        ASSERT_TRUE(view->Text->activeSelf());
        Run(c.waitBeforeSpending);
        engine::Transform& second = view->tries()[1]->transform();
        if (c.waitBeforeSpending > 1.0f) {
            // The pulse has taken over from the punch: the second icon swells past 1.
            EXPECT_GT(second.localScale().x, 1.05f);
        }

        // Spending a move ends both loops where they would complete and shrinks the spent icon for good.
        Spend(1);
        Run(2.0f);
        EXPECT_EQ(Scales(*view), (std::vector<float>{1, 0}));
        ExpectNear(view->Text->transform().localScale(), {1.0f, 1.0f, 1.0f}, 1e-3f);
        engine::Object::Destroy(&view->gameObject());
        Frame();
    }
}

TEST_F(TryGridViewTest, TheHintShowsOnlyForTwoMovesOnTheTwentySecondLevel) {
    struct Case {
        int level, moves;
        bool hint;
    };
    Qor::TryGridView* view = Row();
    ASSERT_NE(view, nullptr);
    for (const Case c : {Case{21, 2, true}, Case{21, 3, false}, Case{20, 2, false}, Case{22, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.moves));
        StartLevel(c.level, c.moves);
        EXPECT_EQ(view->Text->activeSelf(), c.hint);
        Run(1.5f);
        // Without the hint nothing pulses: the second icon rests at 1.
        if (!c.hint) {
            EXPECT_FLOAT_EQ(view->tries()[1]->transform().localScale().x, 1.0f);
        }
    }
}

TEST_F(TryGridViewTest, IconsAndPlateFollowTheSkins) {
    // Without an environment skin the plate is transparent.
    Qor::TryGridView* view = Row();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BackgroundImage->color(), engine::Color::clear());
    StartLevel(0, 3);

    // A block skin without a moves icon gives a sprite over its whole first texture, centred.
    auto texture = std::make_shared<engine::Texture2D>(8, 6);
    auto orange = std::make_shared<Qor::PlaceableSkinData>();
    orange->Colors = {Orange};
    orange->Textures = {texture};
    Select(Skin("orange", orange, false));
    Frame();
    for (engine::GameObject* icon : view->tries()) {
        EXPECT_EQ(ImageOf(icon).color(), Orange);
        const auto& sprite = ImageOf(icon).sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture(), texture);
        EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 8, 6));
        EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    }

    // An environment skin with opaque buttons gives an opaque plate, one without a transparent plate.
    auto opaque = std::make_shared<Qor::EnvironmentSkinData>();
    opaque->OpaqueButtons = true;
    auto clear = std::make_shared<Qor::EnvironmentSkinData>();
    GameEntity* opaqueSkin = Skin("opaque", opaque, false);
    GameEntity* clearSkin = Skin("clear", clear, false);
    Select(opaqueSkin);
    Frame();
    EXPECT_EQ(view->BackgroundImage->color(), engine::Color::white());
    Select(clearSkin);
    Frame();
    EXPECT_EQ(view->BackgroundImage->color(), engine::Color::clear());

    // A row made while an opaque environment is selected starts opaque.
    Select(opaqueSkin);
    Frame();
    Qor::TryGridView* second = Row();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BackgroundImage->color(), engine::Color::white());
}

TEST_F(TryGridViewTest, TheRowHidesWhileAScreenIsOpen) {
    Qor::TryGridView* view = Row();
    ASSERT_NE(view, nullptr);
    struct Step {
        ModalCategory category;
        int open;
        bool active;
    };
    const std::vector<Step> steps = {
        {ModalCategory::Screen, 1, false},
        {ModalCategory::Popup, 0, false},  // the screen is still open
        {ModalCategory::Screen, 0, true},
        {ModalCategory::Popup, 2, true},  // popups do not hide it
    };
    for (const Step& step : steps) {
        ModalStack(step.category, step.open);
        Frame();
        EXPECT_EQ(view->gameObject().activeSelf(), step.active);
    }
}

}  // namespace corvane::playhud_test
