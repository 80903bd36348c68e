/*
 * Pins the text format that TextTable::Parse reads: line ends, continuations, comments, trimming,
 * escapes and ${key} placeholders. Most rules are rows of one parameterised test, which parses a
 * text, looks up a single key and compares the value or expects the key to be absent. Rejected
 * input and the order of the keys need other checks, so they have tests of their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ui/localization/TextTable.hpp"

namespace corvane {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::string key;
    std::optional<std::string> value;  // none: the key is not in the table
};

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter by its case
// name, so it has to stay in the namespace of ReadCase.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TextTableReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextTableReadTest, ReadsTheValueOfTheKey) {
    const ReadCase& c = GetParam();
    const TextTable table = TextTable::Parse(c.text);
    const std::string* found = table.Find(c.key);
    if (!c.value) {
        EXPECT_EQ(found, nullptr) << "'" << c.key << "' should be absent";
    } else {
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(found, nullptr) << "'" << c.key << "' is missing";
        EXPECT_EQ(*found, *c.value);
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits. Some rows fix an order of steps. Trimming comes before escapes, so the tab made from
// "a=x\t" survives. Placeholders are filled once the whole table is read, which lets a later key
// serve an earlier line, and in a single pass: with a=${b} and b=${c}, a ends as "${c}". The byte
// order mark is a separate literal because the "a" after it would otherwise be read as another hex
// digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableReadTest,
    ::testing::Values(ReadCase{"CrLf", "a=1\r\nb=2\r\n", "b", "2"}, ReadCase{"LoneCr", "a=1\rb=2", "b", "2"},
                      ReadCase{"LoneCrKeepsTheLineBefore", "a=1\rb=2", "a", "1"},
                      ReadCase{"ContinuationDropsTheNextLinesLeadingSpaces", "a=one \\\n     two", "a", "one two"},
                      ReadCase{"ContinuationSkipsEmptyAndCommentLines", "a=x\\\n\n   # note\ny\nb=2", "a", "xy"},
                      ReadCase{"ContinuationAcrossLinesIntoTheKey", "lo\\\nng=1", "long", "1"},
                      ReadCase{"OpenContinuationAtTheEndIsDiscarded", "a=1\nb=2\\", "b", std::nullopt},
                      ReadCase{"OpenContinuationLeavesTheLinesBefore", "a=1\nb=2\\\n\n", "a", "1"},
                      ReadCase{"SecondEqualsBelongsToTheValue", "a=b=c", "a", "b=c"},
                      ReadCase{"SpacesThenHashIsAComment", "   # x=1\na=2", "# x", std::nullopt},
                      ReadCase{"HashAfterTheKeyIsText", "a=#1", "a", "#1"},
                      ReadCase{"TabLedKeyKeepsItsTab", "\tk=v", "\tk", "v"},
                      ReadCase{"TabLedKeyIsNotTheBareKey", "\tk=v", "k", std::nullopt},
                      ReadCase{"KeyLosesTrailingWhiteAndValueBoth", "  a \t=  v \t", "a", "v"},
                      ReadCase{"RepeatedKeyLastWins", "a=1\na=2", "a", "2"},
                      ReadCase{"NewlineAndTabEscapes", "a=one\\ntwo\\tthree", "a", "one\ntwo\tthree"},
                      ReadCase{"EscapedTabAtTheEndSurvivesTrimming", "a=x\\t", "a", "x\t"},
                      ReadCase{"OtherBackslashesStay", "a=C:\\path\\x", "a", "C:\\path\\x"},
                      ReadCase{"KeysAreCaseSensitive", "A=1", "a", std::nullopt},
                      ReadCase{"PlaceholderOfAKeyIsFilled", "name=Qor\na=Play ${name}!", "a", "Play Qor!"},
                      ReadCase{"PlaceholderOfALaterKeyIsFilled", "a=${name}\nname=Qor", "a", "Qor"},
                      ReadCase{"PlaceholderWithoutAKeyStays", "a=Level ${level}", "a", "Level ${level}"},
                      ReadCase{"EmptyPlaceholderStays", "a=${}", "a", "${}"},
                      ReadCase{"InsertedTextIsNotScannedAgain", "a=${b}\nb=${c}\nc=deep", "a", "${c}"},
                      ReadCase{"ByteOrderMarkIsNotPartOfTheFirstKey",
                               "\xEF\xBB\xBF"
                               "a=1",
                               "a", "1"},
                      ReadCase{"OtherBytesAreKept", "gr\xC3\xBC\xC3\x9F=\xC3\xA4\xFF", "gr\xC3\xBC\xC3\x9F",
                               "\xC3\xA4\xFF"},
                      ReadCase{"LineOfSpacesIsEmpty", "a=1\n    \nb=2", "b", "2"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The message quotes the logical line, after continuations are joined and leading spaces dropped:
// "jo\" followed by "ined" is reported as "joined". One such line rejects the whole text, even
// when the lines around it are valid.
TEST(TextTableTest, ALogicalLineWithoutEqualsRejectsTheTableNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c :
         {Case{"a=1\nbroken line\nb=2", "Invalid property: broken line"}, Case{"   spaced", "Invalid property: spaced"},
          Case{"jo\\\nined", "Invalid property: joined"}}) {
        try {
            (void)TextTable::Parse(c.text);
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(TextTableTest, KeysKeepTheOrderOfTheirFirstAppearance) {
    const TextTable table = TextTable::Parse("b=1\na=2\nb=3\n");
    // The outer parentheses keep the comma of the braced list from splitting the macro's
    // arguments. The repeated b holds its first place here, although its value is the last one, 3.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*table.Find("b"), "3");
    EXPECT_TRUE(TextTable::Parse("").empty());
}

}  // namespace
}  // namespace corvane
