/*
 * Tests Localization on table texts passed straight to its constructor, base first and language
 * second. Lookup falls back from language to base to the key itself, and placeholders are filled
 * in two stages: first from the table's own keys, then from a formatter's arguments. The last test
 * parses the shipped files in data/text and holds them to the key and formatter lists that
 * Localization publishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ui/localization/Localization.hpp"
#include "ui/localization/TextTable.hpp"

namespace corvane {
namespace {

TEST(LocalizationTest, LanguageTableThenBaseTableThenTheKeyItself) {
    const Localization texts("both = base both\nbaseOnly = base only\n", "both = language both\nlanguageOnly = yes\n");
    EXPECT_EQ(texts.Item("both"), "language both");
    EXPECT_EQ(texts.Item("baseOnly"), "base only");
    EXPECT_EQ(texts.Item("languageOnly"), "yes");
    EXPECT_EQ(texts.Item("Missing.Key"), "Missing.Key");
    // Keys lists the base table alone: languageOnly is missing here although Item finds it.
    EXPECT_EQ(texts.Keys(), (std::vector<std::string>{"both", "baseOnly"}));
}

TEST(LocalizationTest, PlaceholdersResolveWithinTheirOwnTableOnly) {
    // "name" is only in the base table: the language text keeps its placeholder; "who" is in the language table.
    const Localization texts("name = Qor\nwho = base\n", "greet = Hallo ${name}\nsay = Hallo ${who}\nwho = Welt\n");
    EXPECT_EQ(texts.Item("greet"), "Hallo ${name}");
    // Both tables define who, and the language value is used. Its line comes after the one that
    // uses it, so order within a table does not matter.
    EXPECT_EQ(texts.Item("say"), "Hallo Welt");
}

TEST(LocalizationTest, EitherMalformedTableFailsTheConstruction) {
    // A line without an equals sign is malformed, while an empty text is a valid table with no
    // keys.
    EXPECT_THROW(Localization("broken", ""), std::runtime_error);
    EXPECT_THROW(Localization("a=1", "broken"), std::runtime_error);
    EXPECT_NO_THROW(Localization("a=1", ""));
}

TEST(LocalizationTest, FormattersReplaceEachPlaceholderByItsArgument) {
    const Localization texts(
        "Idle.Structure.Level = Level ${level} of ${maxLevel}, ${level} again\n"
        "Challenge.GroupVariant.BarLabel = ${first} / ${second}\n"
        "GameMenu.Level = Level\n"
        "Life.Amount = ${amount} and ${unknown}\n");
    EXPECT_EQ(texts.IdleStructureLevel("3", "7"), "Level 3 of 7, 3 again");
    // A text lacking a placeholder: the others are still replaced, unknown ones stay.
    EXPECT_EQ(texts.GameMenuLevel("4"), "Level");
    EXPECT_EQ(texts.LifeAmount("5"), "5 and ${unknown}");
    // One pass: an argument is never scanned for placeholders, so "${second}" inside the first stays.
    EXPECT_EQ(texts.ChallengeGroupVariantBarLabel("${second}", "2"), "${second} / 2");
    // A formatter whose key is in no table formats the key.
    EXPECT_EQ(Localization("x=1").CurrencyMultiplier("2"), "Currency.Multiplier");
}

TEST(LocalizationTest, ATableKeyNamedLikeAPlaceholderFillsItBeforeTheFormatter) {
    // Why no table may define a key named like a formatter argument: the table resolves "${level}" first.
    const Localization texts("level = the table's level\nGameMenu.Level = Level ${level}\n");
    // The table turns the text into "Level the table's level" first, so the formatter finds no
    // placeholder and 12 is dropped.
    EXPECT_EQ(texts.GameMenuLevel("12"), "Level the table's level");
}

TEST(LocalizationTest, PropertiesAndKeyConstantsFollowTheKeys) {
    const Localization texts("LevelComplete.Title = Great!, Awesome!\nAllLevelsComplete.Tile = Done\n");
    EXPECT_EQ(Localization::KeyLevelCompleteTitle, "LevelComplete.Title");
    EXPECT_EQ(Localization::KeyAllLevelsCompleteTile, "AllLevelsComplete.Tile");
    // The spelling is part of the key: constant and tables must agree letter for letter, or the
    // lookup misses and shows the key.
    EXPECT_EQ(Localization::KeyConsertAlertInfoContentTitle, "ConsertAlert.Info.Content.Title");
    EXPECT_EQ(texts.LevelCompleteTitle(), "Great!, Awesome!");
    EXPECT_EQ(texts.AllLevelsCompleteTile(), "Done");
    EXPECT_EQ(texts.MainMenuPlayButton(), "MainMenu.PlayButton");
    // Fixed counts: adding or removing a key or formatter means changing these numbers too.
    EXPECT_EQ(Localization::PlainKeys.size(), 213u);
    EXPECT_EQ(Localization::Formatters.size(), 30u);
}

// The shipped tables, read as the program reads them.
std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode passes line ends on unchanged. A file that cannot be opened gives an empty
    // string, not an error, so the test must first assert that base.txt exists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path TextFolder() { return std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / "text"; }

TEST(ShippedTextTablesTest, EveryTableReadsAndTheBaseHoldsEveryKey) {
    ASSERT_TRUE(std::filesystem::exists(TextFolder() / "base.txt"));
    const TextTable base = TextTable::Parse(ReadFile(TextFolder() / "base.txt"));
    for (std::string_view key : Localization::PlainKeys) EXPECT_TRUE(base.Has(key)) << key << " is not in base";
    std::set<std::string> placeholders;
    for (const auto& row : Localization::Formatters) {
        ASSERT_TRUE(base.Has(row.Key)) << row.Key << " is not in base";
        for (std::size_t i = 0; i < row.PlaceholderCount; ++i) {
            placeholders.emplace(row.Placeholders[i]);
            const std::string placeholder = "${" + std::string(row.Placeholders[i]) + "}";
            EXPECT_NE(base.Find(row.Key)->find(placeholder), std::string::npos) << row.Key << " lacks " << placeholder;
        }
    }
    int languages = 0;
    for (const auto& file : std::filesystem::directory_iterator(TextFolder())) {
        if (file.path().extension() != ".txt") continue;
        SCOPED_TRACE(file.path().filename().string());
        TextTable table;
        ASSERT_NO_THROW(table = TextTable::Parse(ReadFile(file.path())));
        for (const std::string& key : table.Keys()) {
            // Without a base entry, the key itself would be shown in each language that lacks it.
            EXPECT_TRUE(base.Has(key)) << key << " is not in base";
            EXPECT_EQ(placeholders.count(key), 0u) << key << " is named like a formatter's placeholder";
        }
        // The loop also reads base.txt, which is not counted as a language. Without the count, a
        // folder holding base alone would pass with no translation checked.
        if (file.path().stem() != "base") ++languages;
    }
    EXPECT_GE(languages, 1);
}

}  // namespace
}  // namespace corvane
