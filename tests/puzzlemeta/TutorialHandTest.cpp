#include "playthrough/InGameFixture.hpp"

#include <vector>

#include "engine/PlayerPrefsStore.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "level/LevelService.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hints/HintService.hpp"
#include "puzzle/tutorial/TutorialView.hpp"

namespace corvane::playthrough {
namespace {

// The shipped game in play; the hand is read from the one tutorial view the game made.
class TutorialHandTest : public InGameFixture {
protected:
    static GameContext& Game() { return *Contexts::sharedInstance().game; }
    static Qor::TutorialView& View() {
        // The game's instance, not the template it was made from (which never woke).
        Qor::TutorialView* view = nullptr;
        for (Qor::TutorialView* found : engine::GameObject::FindObjectsOfType<Qor::TutorialView>(true))
            if (found->hand() != nullptr) view = found;
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Starts a level of a type and waits for its board (and the fades of the level change).
    static void Play(int level, const char* type = "Normal") {
        Game().ReplaceQorLevelType(type);
        if (std::string(type) == "Bonus") Game().ReplaceQorBonusLevelIndex(level);
        Game().ReplaceStartLevel(level);
        StepUntil([level] { return Game().hasCurrentLevel() && Game().currentLevel().Value == level; }, 120);
        Steps(20);
    }
    // The board position the hand stands over.
    static engine::Vector2 HandCell() {
        const engine::Vector3 p = View().hand()->transform().localPosition();
        return {p.x, p.y};
    }
};

TEST_F(TutorialHandTest, TheFirstLevelsAndBoughtHintsShowTheHandAndNeverAChallenge) {
    struct Case {
        const char* name;
        int level;
        const char* type;
        const char* hintKey;  // bought before the level starts, or null
        bool shown;
    };
    const Case cases[] = {
        {"level 1", 0, "Normal", nullptr, true},
        {"level 3", 2, "Normal", nullptr, true},
        {"level 4 without a hint", 3, "Normal", nullptr, false},
        {"level 4 with its hint", 3, "Normal", "HintEnabled3", true},
        {"bonus 6 without a hint", 5, "Bonus", nullptr, false},
        {"bonus 6 with its hint", 5, "Bonus", "BonusHintEnabled5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hintKey != nullptr) engine::PlayerPrefsStore::Instance().SetInt(c.hintKey, 1);
        Play(c.level, c.type);
        EXPECT_EQ(View().visible(), c.shown);
        EXPECT_EQ(View().gameObject().activeSelf(), c.shown);
    }
    EXPECT_TRUE(Qor::HintService::Instance().IsHintEnabled(3, "Normal"));
    EXPECT_FALSE(Qor::HintService::Instance().IsHintEnabled(4, "Normal"));
    EXPECT_TRUE(Qor::HintService::Instance().IsHintEnabled(5, "Challenge"));  // every other type: the bonus key
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(TutorialHandTest, TheHandWalksTheSolutionBackwardsByTheMoveCountAndFadesOutAtTheEnd) {
    Play(0);
    ASSERT_TRUE(View().visible());
    // Three solution cells, three moves: the third listed cell first.
    const std::vector<engine::Vector2> cells = {{1, 1}, {2, 1}, {3, 1}};
    Game().ReplaceQorTutorialDrag(cells);
    Game().ReplaceQorPlayerMoves(3);
    Steps(2);
    EXPECT_EQ(HandCell(), cells[2]);
    // The run's first press waits a second.
    Steps(40);
    EXPECT_TRUE(View().isAnimating());
    // The move count decides, whatever was tapped.
    Game().ReplaceQorPlayerMoves(2);
    Steps(2);
    EXPECT_EQ(HandCell(), cells[1]);
    EXPECT_TRUE(View().isAnimating());  // later animations start at once
    // More moves than solution cells: the hand stays where it is.
    Game().ReplaceQorPlayerMoves(5);
    Steps(2);
    EXPECT_EQ(HandCell(), cells[1]);
    Game().ReplaceQorPlayerMoves(1);
    Steps(2);
    EXPECT_EQ(HandCell(), cells[0]);
    // No moves left: the solution goes and the hand fades out within 0.15 s.
    Game().ReplaceQorPlayerMoves(0);
    Game().RemoveQorTutorialDrag();
    Steps(2);
    EXPECT_FALSE(View().visible());
    Steps(6);
    EXPECT_FALSE(View().gameObject().activeSelf());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
