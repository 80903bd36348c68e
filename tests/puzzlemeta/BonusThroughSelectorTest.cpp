#include "playthrough/GameFixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "level/LevelService.hpp"

namespace corvane::playthrough {
namespace {

class BonusThroughSelectorTest : public GameFixture {};

// A new player earns three stars a level. The star total counts the completed levels, so the seventh level's
// stars count once the player has moved past it: the first bonus level opens (21 stars) while the eighth level
// is played, and after it the player reaches the bonus level as a person does, through the complete popup's
// selector button and the bonus item, and then goes on with the next normal level.
TEST_F(BonusThroughSelectorTest, TheFirstBonusLevelIsPlayedThroughTheSelectorAsSoonAsItOpens) {
    AutoPlayer::Options options;
    options.maxLevels = 10;
    std::vector<std::string> presses;
    options.onPress = [&presses](const std::string& button, const std::string& popup) {
        presses.push_back(button + " on " + popup);
    };
    StartGame();
    AutoPlayer& player = AddPlayer(std::move(options));
    StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 10 * 30 * 40);
    ASSERT_EQ(player.state(), AutoPlayer::State::Done) << player.results().size() << " levels played";
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());

    std::vector<std::string> played;
    for (const LevelResult& result : player.results()) {
        played.push_back(result.type + " " + std::to_string(result.level));
        EXPECT_EQ(result.result, "won") << played.back();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Normal 1", "Normal 2", "Normal 3", "Normal 4", "Normal 5", "Normal 6",
                                                "Normal 7", "Normal 8", "Bonus 1", "Normal 9"}));
    const auto count = [&presses](const std::string& press) {
        return std::count(presses.begin(), presses.end(), press);
    };
    // The eighth level ends on the skin popup while a progress skin is locked, on the plain one otherwise.
    EXPECT_EQ(count("SelectorButton on QorLevelCompletePopup") + count("SelectorButton on QorLevelCompleteSkinPopup"),
              1)
        << Joined(presses);
    EXPECT_EQ(count("Bonus 1 on LevelSelectorScreen"), 1);
    // The pick from the selector kept the eighth level's win: the ninth level came next.
    EXPECT_GE(LevelService::GetStarsForBonusLevel(0), 1);
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
}

}  // namespace
}  // namespace corvane::playthrough
