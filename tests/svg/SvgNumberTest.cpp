/*
 * Checks how path text becomes numbers and commands. TryParseFloat reports failure through its
 * result, while ParseFloat raises SvgParseError for the same texts, and SvgCommand::Parse lets
 * that error through when an argument is malformed. The accepted form does not depend on a locale:
 * a point is the decimal sign and a comma is not part of a number.
 */
#include <gtest/gtest.h>

#include <string>

#include "puzzle/svg/SvgCommand.hpp"
#include "puzzle/svg/SvgParser.hpp"

namespace {

using corvane::SvgCommand;
using corvane::SvgParseError;
using corvane::SvgParser;

struct NumberCase {
    const char* text;
    bool ok;
    float value;
};

TEST(SvgNumber, ReadsTheInvariantFloatFormAndNothingElse) {
    // Too small and too large are treated differently: 1e-60 becomes 0 and is accepted, while 1e39
    // exceeds the largest float, about 3.4e38, and is refused.
    const NumberCase cases[] = {
        {"1", true, 1},         {" 2.5 ", true, 2.5f}, {"+3", true, 3},    {"-4e2", true, -400}, {".5", true, 0.5f},
        {"5.", true, 5},        {"1E-2", true, 0.01f}, {"\t7\n", true, 7}, {"1e-60", true, 0},   {"", false, 0},
        {"  ", false, 0},       {"abc", false, 0},     {"1,5", false, 0},  {"1e", false, 0},     {"1e+", false, 0},
        {".", false, 0},        {"--1", false, 0},     {"+-1", false, 0},  {"0x10", false, 0},   {"1 2", false, 0},
        {"Infinity", false, 0}, {"NaN", false, 0},     {"inf", false, 0},  {"1e39", false, 0},   {"1e400", false, 0},
        {"2..3", false, 0},
    };
    for (const NumberCase& c : cases) {
        // Starts at a value no row expects, so the check shows that a refused text sets the output
        // to 0 and does not leave it alone.
        float value = 99;
        EXPECT_EQ(SvgParser::TryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_FLOAT_EQ(SvgParser::ParseFloat(c.text), c.value);
        } else {
            EXPECT_THROW(SvgParser::ParseFloat(c.text), SvgParseError) << '"' << c.text << '"';
        }
    }
}

TEST(SvgNumber, ParseErrorQuotesTheText) {
    try {
        SvgParser::ParseFloat("12px");
        FAIL();
    } catch (const SvgParseError& error) {
        EXPECT_NE(std::string(error.what()).find("\"12px\""), std::string::npos) << error.what();
    }
}

// In "M10-20,5.5" the minus both ends the 10 and begins the -20, so no blank is needed between
// them.
TEST(SvgCommandParse, SplitsAtBlanksCommasAndBeforeMinusSigns) {
    const SvgCommand command = SvgCommand::Parse("M10-20,5.5");
    EXPECT_EQ(command.Command(), 'M');
    EXPECT_EQ(command.Arguments(), (std::vector<float>{10, -20, 5.5f}));
    EXPECT_EQ(command.ToString(), "Command: M, Arguments: 10, -20, 5.5");

    const SvgCommand spaced = SvgCommand::Parse("L 1 ,  2\t-3 ");
    // A run of blanks around a comma counts as one separator and yields no empty argument.
    EXPECT_EQ(spaced.Arguments(), (std::vector<float>{1, 2, -3}));
    EXPECT_EQ(SvgCommand::Parse("Z").Arguments().size(), 0u);
    EXPECT_EQ(SvgCommand::Parse("Z").ToString(), "Command: Z, Arguments: ");
    // One bad argument refuses the whole command; the valid 1 before it is not returned.
    EXPECT_THROW(SvgCommand::Parse("L 1 2..3"), SvgParseError);
}

}  // namespace
