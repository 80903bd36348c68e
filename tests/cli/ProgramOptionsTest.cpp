// The command line: what each flag sets, what is refused and with which exit code, and the usage text.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "startup/ProgramOptions.hpp"

namespace corvane {
namespace {

// Feeds argument lists to ProgramOptions::Parse and looks at what comes back: a filled options
// object for a valid line, a CommandLineError for a refused one. Two tables carry most of the
// cases, one pairing arguments with a predicate on the result, the other pairing them with the
// start of the expected message. The usage text is checked separately against a list of flags, so
// a new flag needs a row in the tables and an entry in that list.
TEST(ProgramOptionsTest, NoArgumentsGiveTheDefaults) {
    const ProgramOptions options = ProgramOptions::Parse({});
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, 300);
    // Tells the default 300 apart from a 300 that was typed. The run plan depends on it: in a
    // window a run without --frames has no frame limit, while headless it gets the 300.
    EXPECT_FALSE(options.framesGiven);
    // -1 means that no number of levels was asked for. 0 cannot serve for that, because "--levels
    // 0" is a valid request.
    EXPECT_EQ(options.levels, -1);
    EXPECT_TRUE(options.level.empty());
    // An optional, so that "no taps given" stays distinct from a list of taps.
    EXPECT_FALSE(options.taps.has_value());
    EXPECT_FALSE(options.autoplay);
    EXPECT_FALSE(options.quiet);
    EXPECT_TRUE(options.screenshot.empty());
    EXPECT_TRUE(options.prefs.empty());
    EXPECT_TRUE(options.data.empty());
    EXPECT_TRUE(options.debugOptions.empty());
    EXPECT_EQ(options.renderer, engine::Renderer::Default);
}

TEST(ProgramOptionsTest, EveryFlagSetsItsOption) {
    // A row passes its arguments as the program would receive them, already split. Values come in
    // both spellings, "--frames 0" as two arguments and "--frames=120" as one, and both must fill
    // the same option. A value may hold spaces, since nothing splits it again.
    struct Case {
        std::vector<std::string> arguments;
        // A predicate rather than an expected value, since the options differ in type. It can also
        // check that a neighbour stayed untouched: "--levels 5" must leave framesGiven false, and
        // "--idle 30" must leave levels at -1.
        std::function<bool(const ProgramOptions&)> holds;
    } cases[] = {
        {{"--headless"}, [](const ProgramOptions& o) { return o.headless; }},
        {{"--frames", "0"}, [](const ProgramOptions& o) { return o.frames == 0 && o.framesGiven; }},
        {{"--frames=120"}, [](const ProgramOptions& o) { return o.frames == 120 && o.framesGiven; }},
        {{"--levels", "5"}, [](const ProgramOptions& o) { return o.levels == 5 && !o.framesGiven; }},
        {{"--idle", "30"}, [](const ProgramOptions& o) { return o.idleSeconds == 30 && o.levels == -1; }},
        {{"--clock-offset", "-86400"}, [](const ProgramOptions& o) { return o.clockOffset == -86400; }},
        {{"--clock-offset=+4000"}, [](const ProgramOptions& o) { return o.clockOffset == 4000; }},
        {{"--level", "a b.png"}, [](const ProgramOptions& o) { return o.level == "a b.png" && !o.taps; }},
        {{"--level", "x.png", "--taps", "1,1 3,0"},
         [](const ProgramOptions& o) {
             // Spaces separate the moves and commas the numbers of a move, so "1,1 3,0" becomes
             // {1,1} and {3,0}. The optional is tested first because reading an empty one is
             // undefined.
             return o.taps && *o.taps == std::vector<engine::Vector2Int>{{1, 1}, {3, 0}};
         }},
        // The order of --taps and --level does not matter.
        {{"--taps", "2,4", "--level", "x.png"},
         [](const ProgramOptions& o) { return o.taps && o.taps->size() == 1 && o.level == "x.png"; }},
        // Moves of three numbers are a challenge's: pick colour c, then tap x,y.
        {{"--level", "c.png", "--taps", "2,0,1 0,3,0", "--challenge"},
         [](const ProgramOptions& o) {
             // The three numbers keep their written order: "2,0,1" becomes {2, 0, 1}. The plain
             // taps must stay unset, so that the moves of one command line end up in one of the
             // two lists and not in both. --challenge stands last here, so --taps has to be
             // accepted before that flag has been read.
             return o.challenge && !o.taps && o.challengeTaps &&
                    *o.challengeTaps == std::vector<ChallengeTap>{{2, 0, 1}, {0, 3, 0}};
         }},
        {{"--challenges", "3"}, [](const ProgramOptions& o) { return o.challenges == 3 && o.levels == -1; }},
        {{"--challenges-screen", "list"}, [](const ProgramOptions& o) { return o.challengeList; }},
        {{"--challenges-screen", "grouped"}, [](const ProgramOptions& o) { return !o.challengeList; }},
        {{"--autoplay"}, [](const ProgramOptions& o) { return o.autoplay; }},
        {{"--quiet"}, [](const ProgramOptions& o) { return o.quiet; }},
        {{"--screenshot", "shot.png"}, [](const ProgramOptions& o) { return o.screenshot == "shot.png"; }},
        {{"--capture-previews"}, [](const ProgramOptions& o) { return o.capturePreviews; }},
        {{"--renderer", "gl"}, [](const ProgramOptions& o) { return o.renderer == engine::Renderer::Gl; }},
        {{"--renderer=software"}, [](const ProgramOptions& o) { return o.renderer == engine::Renderer::Software; }},
        {{"--prefs", "p.db"}, [](const ProgramOptions& o) { return o.prefs == "p.db"; }},
        {{"--data", "/d"}, [](const ProgramOptions& o) { return o.data == "/d"; }},
        {{"--debug-option", "A", "--debug-option=B=2", "--debug-option", "C=x y"},
         [](const ProgramOptions& o) {
             // The flag adds to a list instead of replacing the earlier value, as --frames does.
             // Only the first '=' of "--debug-option=B=2" parts flag from value, which leaves
             // "B=2" whole.
             return o.debugOptions == std::vector<std::string>{"A", "B=2", "C=x y"};
         }},
        {{"--help"}, [](const ProgramOptions& o) { return o.help; }},
        {{"-h"}, [](const ProgramOptions& o) { return o.help; }},
        // Help wins over a combination that would be refused.
        {{"--taps", "1,1", "--help"}, [](const ProgramOptions& o) { return o.help; }},
        {{"--language", "German"}, [](const ProgramOptions& o) { return o.language == "German"; }},
        {{"--language=Unknown"}, [](const ProgramOptions& o) { return o.language == "Unknown"; }},
        {{"--safe-area", "90,34"}, [](const ProgramOptions& o) { return o.safeArea == std::make_pair(90, 34); }},
        {{"--remote-config", "http://127.0.0.1:8080/rc.json"},
         [](const ProgramOptions& o) { return o.remoteConfig == "http://127.0.0.1:8080/rc.json"; }},
        {{"--offline"}, [](const ProgramOptions& o) { return o.offline; }},
        {{"--country", "DE"}, [](const ProgramOptions& o) { return o.country == "DE"; }},
        {{"--country=us"}, [](const ProgramOptions& o) { return o.country == "US"; }},
        {{"--ads", "max"}, [](const ProgramOptions& o) { return o.ads == "max"; }},
        {{"--ads", "debug"}, [](const ProgramOptions& o) { return o.ads == "debug"; }},
        {{"--consent", "decline-ads"}, [](const ProgramOptions& o) { return o.consent == "decline-ads"; }},
        {{"--consent=none"}, [](const ProgramOptions& o) { return o.consent == "none"; }},
        {{"--fail-prewarm", "startup"}, [](const ProgramOptions& o) { return o.failPrewarm == "startup"; }},
        {{"--deep-link", "qor://open?level=40&id=bar"},
         [](const ProgramOptions& o) { return o.deepLink == "qor://open?level=40&id=bar"; }},
        {{},
         [](const ProgramOptions& o) {
             // The row with no arguments covers defaults that the test above leaves out. For the
             // string options empty means "not given", which is why an empty value such as
             // "--deep-link=" is refused in the table of malformed lines.
             return o.language.empty() && !o.safeArea && o.remoteConfig.empty() && !o.offline && o.presses.empty() &&
                    o.country.empty() && o.consent.empty() && o.failPrewarm.empty() && o.deepLink.empty();
         }},
        // Presses and the back key keep their command-line order; "" is the back key.
        {{"--press", "PlayButton", "--back", "--press=PauseButton"},
         [](const ProgramOptions& o) {
             // The empty entry can stand for the back key because --press refuses an empty name,
             // so no press can produce one by accident.
             return o.presses == std::vector<std::string>{"PlayButton", "", "PauseButton"};
         }},
        // Typing steps go in the same order; the text may hold '=' and spaces.
        {{"--press", "DeleteDataButton", "--type", "EmailInputLabel=a=b c@example.com", "--press", "SendRequestButton"},
         [](const ProgramOptions& o) {
             return o.presses == std::vector<std::string>{"DeleteDataButton", "EmailInputLabel=a=b c@example.com",
                                                          "SendRequestButton"};
         }},
        // A later value replaces an earlier one.
        {{"--frames", "1", "--frames", "2"}, [](const ProgramOptions& o) { return o.frames == 2; }},
    };
    // No exception is caught in this loop. A row whose predicate fails is reported and the next
    // one runs, but a row that Parse refuses ends the test there and leaves the later rows
    // unchecked.
    for (const Case& c : cases) {
        std::string shown;
        // Used in failure messages only. The arguments are joined without quotes, so "a b.png"
        // looks like two of them there.
        for (const std::string& a : c.arguments) shown += a + " ";
        EXPECT_TRUE(c.holds(ProgramOptions::Parse(c.arguments))) << shown;
    }
}

TEST(ProgramOptionsTest, MalformedCommandLinesAreRefusedWithExitCodeTwoAndTheReason) {
    // The rows separate a missing value from an unusable one: "--frames" alone "needs a value",
    // while "--frames" with an empty string is "not a whole number". Numbers too large for their
    // option are refused and not wrapped, as 99999999999 is for --frames. "90,34,1" is cut at its
    // first comma, which gives 90 and the rest "34,1", and the message quotes that rest. A flag
    // without a value rejects "=yes", and the whole argument is then reported as unknown.
    struct Case {
        std::vector<std::string> arguments;
        // The start of the message, not all of it. The row for "1;1" uses this and gives just
        // "--taps: ", leaving the rest of the wording open.
        std::string reason;
    } cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"level.png"}, "unknown argument 'level.png'"},
        {{"--headless=yes"}, "unknown argument '--headless=yes'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--levels"}, "--levels needs a value"},
        {{"--level"}, "--level needs a value"},
        {{"--taps"}, "--taps needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--renderer", "GL"}, "--renderer needs gl or software, not 'GL'"},
        {{"--renderer", "vulkan"}, "--renderer needs gl or software, not 'vulkan'"},
        {{"--prefs"}, "--prefs needs a value"},
        {{"--data"}, "--data needs a value"},
        {{"--debug-option"}, "--debug-option needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number, not '-1'"},
        {{"--frames", "12x"}, "--frames needs a whole number, not '12x'"},
        {{"--frames", ""}, "--frames needs a whole number, not ''"},
        {{"--frames", "99999999999"}, "--frames needs a whole number, not '99999999999'"},
        {{"--levels", "two"}, "--levels needs a whole number, not 'two'"},
        {{"--idle", "-5"}, "--idle needs a whole number, not '-5'"},
        {{"--clock-offset", "1.5"}, "--clock-offset needs a whole number of seconds, not '1.5'"},
        {{"--clock-offset", "99999999999999"}, "--clock-offset needs a whole number of seconds, not '99999999999999'"},
        {{"--level", "x.png", "--taps", "1;1"}, "--taps: "},
        {{"--taps", "1,1"}, "--taps needs --level: the taps belong to one given level image"},
        {{"--taps", "1,1,2"}, "--taps needs --level: the taps belong to one given level image"},
        {{"--level", "c.png", "--taps", "1,1,2 3,4"}, "--taps: \"3,4\" is not a move x,y,c of three whole numbers"},
        {{"--challenge"}, "--challenge needs --level: it plays the given image as a challenge"},
        {{"--challenges", "-1"}, "--challenges needs a whole number, not '-1'"},
        {{"--challenges-screen", "rows"}, "--challenges-screen needs grouped or list, not 'rows'"},
        {{"--debug-option", "=3"}, "--debug-option needs NAME or NAME=VALUE, not '=3'"},
        {{"--language", "german"}, "--language needs a language name such as English or German, not 'german'"},
        {{"--language", "de_DE"}, "--language needs a language name such as English or German, not 'de_DE'"},
        {{"--language"}, "--language needs a value"},
        {{"--safe-area", "90"}, "--safe-area needs TOP,BOTTOM in pixels, not '90'"},
        {{"--safe-area", "90,-1"}, "--safe-area needs a whole number, not '-1'"},
        {{"--safe-area", "a,34"}, "--safe-area needs a whole number, not 'a'"},
        {{"--safe-area", "90,34,1"}, "--safe-area needs a whole number, not '34,1'"},
        {{"--remote-config"}, "--remote-config needs a value"},
        {{"--remote-config="}, "--remote-config needs a file or an address"},
        {{"--offline=yes"}, "unknown argument '--offline=yes'"},
        {{"--country", "DEU"}, "--country needs a two-letter country code such as DE, not 'DEU'"},
        {{"--country", "D1"}, "--country needs a two-letter country code such as DE, not 'D1'"},
        {{"--country"}, "--country needs a value"},
        {{"--ads", "admob"}, "--ads needs debug or max, not 'admob'"},
        {{"--ads"}, "--ads needs a value"},
        {{"--consent", "yes"}, "--consent needs accept, decline-ads or none, not 'yes'"},
        {{"--consent"}, "--consent needs a value"},
        {{"--press"}, "--press needs a value"},
        {{"--press", ""}, "--press needs the name of an object"},
        {{"--press", "A=b"}, "--press needs the name of an object"},
        {{"--type", "EmailInputLabel"}, "--type needs a field name and a text, as NAME=TEXT"},
        {{"--type", "=text"}, "--type needs a field name and a text, as NAME=TEXT"},
        {{"--back=1"}, "unknown argument '--back=1'"},
        {{"--fail-prewarm"}, "--fail-prewarm needs a value"},
        {{"--fail-prewarm="}, "--fail-prewarm needs an asset label"},
        {{"--deep-link="}, "--deep-link needs a link"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        try {
            // The result is dropped because only the exception matters. An exception of another
            // type is not caught below and ends the test as a failure.
            ProgramOptions::Parse(c.arguments);
            // Reached only when Parse returns normally. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted: " << shown;
        } catch (const CommandLineError& e) {
            // The exception carries the exit code itself. ProgramRunTest checks that the program
            // really ends with 2 on such a line.
            EXPECT_EQ(e.exitCode(), 2) << shown;
            // rfind with position 0 can match only at the very start, so this means "begins with"
            // and does not search the rest of the text. Any other outcome is npos, which differs
            // from 0.
            EXPECT_EQ(std::string(e.what()).rfind(c.reason, 0), 0u) << shown << "\n" << e.what();
        }
    }
}

// Each flag has to appear twice in the usage text, once in the bracketed summary and once at the
// start of a line in the list below it. The entries include the value's form, so changing "FILE"
// to "PATH" in the text fails here too.
TEST(ProgramOptionsTest, UsageNamesEveryFlagOnALineOfItsOwn) {
    const std::string usage = ProgramOptions::Usage();
    EXPECT_EQ(usage.rfind("usage: corvane [", 0), 0u) << usage;
    for (const char* flag : {"--headless",
                             "--frames N",
                             "--levels N",
                             "--level FILE.png",
                             "--taps",
                             "--autoplay",
                             "--quiet",
                             "--renderer gl|software",
                             "--screenshot FILE",
                             "--capture-previews",
                             "--prefs FILE",
                             "--data DIR",
                             "--debug-option NAME[=VALUE]",
                             "--language NAME",
                             "--safe-area TOP,BOTTOM",
                             "--remote-config FILE|URL",
                             "--offline",
                             "--press NAME",
                             "--type NAME=TEXT",
                             "--back",
                             "--idle SECONDS",
                             "--challenge",
                             "--challenges N",
                             "--challenges-screen grouped|list",
                             "--clock-offset SECONDS",
                             "--country XX",
                             "--ads debug|max",
                             "--consent accept|decline-ads|none",
                             "--fail-prewarm LABEL",
                             "--deep-link URL",
                             "--help"}) {
        // The line break and the two spaces tie the match to the start of a list line. A flag
        // merely mentioned in the description of another one does not count.
        EXPECT_NE(usage.find("\n  " + std::string(flag)), std::string::npos) << flag << "\n" << usage;
        // The opening bracket ties the match to the summary, for example "[--frames N".
        EXPECT_NE(usage.find("[" + std::string(flag)), std::string::npos) << flag << "\n" << usage;
    }
}

}  // namespace
}  // namespace corvane
