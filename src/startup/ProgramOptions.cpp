/*
 * Turns the command line into a ProgramOptions value by means of one table of flags. Parse looks
 * up each argument in the table, works out where its value comes from and calls the entry's
 * function, which checks the text and stores it. Rules that involve two flags are checked after
 * the last argument, so the order of the flags does not matter to them. Refusals leave as
 * CommandLineError with the malformed exit code. Usage walks the same table to write the help
 * text.
 */
#include "startup/ProgramOptions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "consent/AutomaticConsent.hpp"
#include "engine/SystemLanguage.hpp"
#include "puzzle/autoplay/TapList.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"

namespace corvane {
namespace {

// One flag: its name, the name of its value (null for a switch), its help line and what it sets.
struct Flag {
    const char* name;
    const char* value;
    const char* help;
    // A plain function pointer, so the table's lambdas cannot capture anything; they work only on
    // their two parameters. A switch is called with an empty string.
    void (*apply)(ProgramOptions& options, const std::string& value);
};

// Accepts digits only, from the first character to the last. The parser skips no blanks and takes
// no plus sign, an overflow sets the error code, and text left over shows as a stop before the
// end: "12x" stops at the x and is refused. "-5" parses but fails the sign check. The flag's name
// is passed only for the message.
int WholeNumber(const char* flag, const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || at != end || number < 0)
        throw CommandLineError(std::string(flag) + " needs a whole number, not '" + text + "'",
                               ProgramOptions::MalformedExitCode);
    return number;
}

// A whole number of seconds, negative too (a clock set back).
long long SignedSeconds(const char* flag, const std::string& text) {
    long long number = 0;
    // The number parser refuses a leading plus, so one is stepped over here: "+3600" is read as
    // 3600. A lone "+" leaves nothing to parse and is refused.
    const char* begin = text.data() + (text.rfind('+', 0) == 0 ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(begin, end, number);
    // Comes to 316,224,000,000 seconds, too large for 32 bits, which is why the first factor is a
    // long long. The bound holds in both directions.
    constexpr long long limit = 10'000LL * 366 * 24 * 3600;  // the calendar's span
    if (text.empty() || ec != std::errc() || at != end || number > limit || number < -limit)
        throw CommandLineError(std::string(flag) + " needs a whole number of seconds, not '" + text + "'",
                               ProgramOptions::MalformedExitCode);
    return number;
}

// The order here is the order of the usage text. Names must be unique, since the search stops at
// the first match. A flag given twice runs its function twice: single values are overwritten,
// while the lists grow.
const Flag Flags[] = {
    {"--headless", nullptr, "no window even where a display exists",
     [](ProgramOptions& o, const std::string&) { o.headless = true; }},
    {"--frames", "N", "stop after N frames (headless default 300; a window runs until it is closed)",
     [](ProgramOptions& o, const std::string& v) {
         // The default is 300 as well, so the number alone cannot tell an explicit "--frames 300"
         // from no flag; the second field records that.
         o.frames = WholeNumber("--frames", v);
         o.framesGiven = true;
     }},
    {"--levels", "N", "the automatic player plays N levels, then the game stops",
     [](ProgramOptions& o, const std::string& v) { o.levels = WholeNumber("--levels", v); }},
    {"--idle", "SECONDS",
     "after the levels (--levels N, N may be 0), the automatic player plays the idle islands for SECONDS of game time",
     [](ProgramOptions& o, const std::string& v) { o.idleSeconds = WholeNumber("--idle", v); }},
    {"--clock-offset", "SECONDS", "start the game's clock this many seconds on (negative: back)",
     [](ProgramOptions& o, const std::string& v) { o.clockOffset = SignedSeconds("--clock-offset", v); }},
    {"--level", "FILE.png", "play this image as the only level (the preferences store is not touched)",
     [](ProgramOptions& o, const std::string& v) { o.level = v; }},
    {"--taps", "\"x,y x,y ...\"",
     "with --level: tap these board positions instead of the solution cells (a challenge: \"x,y,c ...\", pick "
     "colour c, then tap x,y)",
     [](ProgramOptions& o, const std::string& v) {
         try {
             // The form of the text decides between the two lists, and only the chosen one is set.
             // Both parsers report bad text as std::invalid_argument, which is turned into a
             // CommandLineError here so that it carries the exit code and names the flag.
             if (ChallengeTapList::LooksLikeChallengeTaps(v))
                 o.challengeTaps = ChallengeTapList::Parse(v);
             else
                 o.taps = TapList::Parse(v);
         } catch (const std::invalid_argument& e) {
             throw CommandLineError(std::string("--taps: ") + e.what(), ProgramOptions::MalformedExitCode);
         }
     }},
    {"--challenge", nullptr, "with --level: play the image as a challenge (images of the challenge list are anyway)",
     [](ProgramOptions& o, const std::string&) { o.challenge = true; }},
    {"--challenges", "N",
     "after the levels (--levels N, N may be 0), the automatic player unlocks and plays up to N challenges",
     [](ProgramOptions& o, const std::string& v) { o.challenges = WholeNumber("--challenges", v); }},
    {"--challenges-screen", "grouped|list",
     "which challenges screen the challenge button opens: the challenges in groups, or all in one sideways list "
     "(default: grouped)",
     [](ProgramOptions& o, const std::string& v) {
         // Checked before the assignment, because the comparison below would otherwise quietly
         // read any misspelt word as grouped.
         if (v != "grouped" && v != "list")
             throw CommandLineError("--challenges-screen needs grouped or list, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         o.challengeList = v == "list";
     }},
    {"--autoplay", nullptr, "the automatic player in a window too",
     [](ProgramOptions& o, const std::string&) { o.autoplay = true; }},
    {"--quiet", nullptr, "print only the game's own lines, warnings and errors",
     [](ProgramOptions& o, const std::string&) { o.quiet = true; }},
    {"--renderer", "gl|software", "what draws the window (default: OpenGL, else the software renderer)",
     [](ProgramOptions& o, const std::string& v) {
         if (v == "gl")
             o.renderer = engine::Renderer::Gl;
         else if (v == "software")
             o.renderer = engine::Renderer::Software;
         else
             throw CommandLineError("--renderer needs gl or software, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
     }},
    {"--screenshot", "FILE", "write frame N (--frames) as a PNG and quit",
     [](ProgramOptions& o, const std::string& v) { o.screenshot = v; }},
    {"--capture-previews", nullptr,
     "press Play, photograph every level and bonus level in a 1080 x 1920 offscreen window into the selector's "
     "preview atlases under the data folder, and quit (the preferences are a scratch store)",
     [](ProgramOptions& o, const std::string&) { o.capturePreviews = true; }},
    {"--prefs", "FILE", "the preferences store (default: the per-user data folder)",
     [](ProgramOptions& o, const std::string& v) { o.prefs = v; }},
    {"--data", "DIR", "the shipped data (default: data/)", [](ProgramOptions& o, const std::string& v) { o.data = v; }},
    {"--debug-option", "NAME[=VALUE]", "run a debug option after loading has finished (repeatable)",
     [](ProgramOptions& o, const std::string& v) {
         // The request is parsed here only to refuse malformed text early; the list keeps the raw
         // string.
         if (!DebugOptionsRegistry::ParseRequest(v))
             throw CommandLineError("--debug-option needs NAME or NAME=VALUE, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         o.debugOptions.push_back(v);
     }},
    {"--ads", "debug|max", "the ad provider: simulated ads or the mediation SDK stand-in (default: debug)",
     [](ProgramOptions& o, const std::string& v) {
         if (v != "debug" && v != "max")
             throw CommandLineError("--ads needs debug or max, not '" + v + "'", ProgramOptions::MalformedExitCode);
         o.ads = v;
     }},
    {"--consent", "accept|decline-ads|none",
     "answer the start-up privacy popups: all on, advertising declined, or not at all "
     "(default: accept headless, none in a window)",
     [](ProgramOptions& o, const std::string& v) {
         // Only checked here: the word itself is stored, and an empty string in the options means
         // the flag was not given.
         if (!AutomaticConsent::Parse(v))
             throw CommandLineError("--consent needs accept, decline-ads or none, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         o.consent = v;
     }},
    {"--language", "NAME", "the device's language, such as German (default: from LC_ALL, LC_MESSAGES, LANG)",
     [](ProgramOptions& o, const std::string& v) {
         if (!engine::SystemLanguages::FromName(v))
             throw CommandLineError("--language needs a language name such as English or German, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         o.language = v;
     }},
    {"--safe-area", "TOP,BOTTOM", "hide strips of TOP and BOTTOM pixels, as a notch and a gesture bar do",
     [](ProgramOptions& o, const std::string& v) {
         // Splits at the first comma: "90,48" gives 90 for the top and 48 for the bottom. In
         // "90,48,7" the second part is "48,7", which WholeNumber refuses, as it does an empty
         // part.
         const std::size_t comma = v.find(',');
         if (comma == std::string::npos)
             throw CommandLineError("--safe-area needs TOP,BOTTOM in pixels, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         o.safeArea = std::make_pair(WholeNumber("--safe-area", v.substr(0, comma)),
                                     WholeNumber("--safe-area", v.substr(comma + 1)));
     }},
    {"--remote-config", "FILE|URL",
     "read the remote values from this JSON file or http(s) address "
     "(default: data/remoteconfig/RemoteConfig.json)",
     [](ProgramOptions& o, const std::string& v) {
         if (v.empty())
             throw CommandLineError("--remote-config needs a file or an address", ProgramOptions::MalformedExitCode);
         o.remoteConfig = v;
     }},
    {"--offline", nullptr, "the device has no network (the connectivity reads NotReachable)",
     [](ProgramOptions& o, const std::string&) { o.offline = true; }},
    {"--country", "XX", "the device's country, two letters such as DE or US (default: the locale's territory)",
     [](ProgramOptions& o, const std::string& v) {
         // The casts are needed because the character functions are undefined for negative values,
         // which a plain char can hold for bytes outside ASCII. The size is tested first, so
         // neither index can run past the text.
         const bool letters = v.size() == 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
                              std::isalpha(static_cast<unsigned char>(v[1]));
         if (!letters)
             throw CommandLineError("--country needs a two-letter country code such as DE, not '" + v + "'",
                                    ProgramOptions::MalformedExitCode);
         // Stored in upper case, so "de" and "DE" give the same country.
         o.country = {static_cast<char>(std::toupper(static_cast<unsigned char>(v[0]))),
                      static_cast<char>(std::toupper(static_cast<unsigned char>(v[1])))};
     }},
    {"--fail-prewarm", "LABEL",
     "the first load of the content labelled LABEL fails, as a download without network would",
     [](ProgramOptions& o, const std::string& v) {
         if (v.empty())
             throw CommandLineError("--fail-prewarm needs an asset label", ProgramOptions::MalformedExitCode);
         o.failPrewarm = v;
     }},
    {"--deep-link", "URL", "start as if the link URL had opened the app (such as qor://open?level=40&id=bar)",
     [](ProgramOptions& o, const std::string& v) {
         if (v.empty()) throw CommandLineError("--deep-link needs a link", ProgramOptions::MalformedExitCode);
         o.deepLink = v;
     }},
    {"--press", "NAME", "after loading, press the UI object NAME once it has stood still for 1 s (repeatable)",
     [](ProgramOptions& o, const std::string& v) {
         // These two forms are taken in the shared step list: an empty entry is the back key and
         // an entry with '=' is typing. A name of either form would be carried out as the wrong
         // kind of step.
         if (v.empty() || v.find('=') != std::string::npos)
             throw CommandLineError("--press needs the name of an object", ProgramOptions::MalformedExitCode);
         o.presses.push_back(v);
     }},
    {"--type", "NAME=TEXT",
     "after loading (and the steps before it), tap the text field NAME and type TEXT into it (repeatable)",
     [](ProgramOptions& o, const std::string& v) {
         // The first '=' ends the field name, so the text may contain more of them: "Name=a=b"
         // types "a=b". An empty text is accepted, an empty name is not. The entry is stored
         // whole, and its '=' is what marks it as a typing step.
         const std::size_t equals = v.find('=');
         if (equals == std::string::npos || equals == 0)
             throw CommandLineError("--type needs a field name and a text, as NAME=TEXT",
                                    ProgramOptions::MalformedExitCode);
         o.presses.push_back(v);
     }},
    {"--back", nullptr, "after loading (and the presses before it), press the back key after 1 s (repeatable)",
     [](ProgramOptions& o, const std::string&) { o.presses.emplace_back(); }},
    {"--help", nullptr, "print this text and exit", [](ProgramOptions& o, const std::string&) { o.help = true; }},
};

const Flag* Find(std::string_view name) {
    // The short form is an alias outside the table, so it does not appear in the usage text.
    if (name == "-h") name = "--help";
    for (const Flag& flag : Flags)
        if (name == flag.name) return &flag;
    // Null tells Parse that the name is unknown; nothing is thrown here.
    return nullptr;
}

}  // namespace

// Any bad argument ends the parsing with an exception, so a caller never receives half-filled
// options. The first fault from the left is the one reported.
ProgramOptions ProgramOptions::Parse(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--flag=value" is read as "--flag value" for flags that take a value.
        std::string_view name = argument;
        // Kept optional to tell "--prefs=", which gives an empty value, from "--prefs", which
        // takes the next argument.
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = argument.find('=');
            argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = std::string_view(argument).substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const Flag* flag = Find(name);
        // A switch with an inline value, such as "--quiet=1", is refused like an unknown flag
        // instead of having the value dropped.
        if (flag == nullptr || (inlineValue && flag->value == nullptr))
            throw CommandLineError("unknown argument '" + argument + "'", MalformedExitCode);
        if (flag->value == nullptr) {
            flag->apply(options, std::string());
        } else if (inlineValue) {
            flag->apply(options, *inlineValue);
        } else {
            if (i + 1 >= arguments.size())
                throw CommandLineError(std::string(flag->name) + " needs a value", MalformedExitCode);
            // The next argument is taken whatever it looks like, which is what lets
            // "--clock-offset -3600" work. The index moves on as well, so that the value is not
            // read as a flag of its own.
            flag->apply(options, arguments[++i]);
        }
    }
    // Help skips the checks on combinations, so "--help --challenge" still succeeds. A malformed
    // argument anywhere on the line has already thrown by now.
    if (options.help) return options;
    // Made after the loop so that "--taps" may stand before "--level". An empty level counts as
    // not given.
    if ((options.taps || options.challengeTaps) && options.level.empty())
        throw CommandLineError("--taps needs --level: the taps belong to one given level image", MalformedExitCode);
    if (options.challenge && options.level.empty())
        throw CommandLineError("--challenge needs --level: it plays the given image as a challenge", MalformedExitCode);
    return options;
}

ProgramOptions ProgramOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name; with an argc of 0 or 1 the list stays empty and
    // every option keeps its default.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

std::string ProgramOptions::Usage() {
    std::string synopsis = "usage: corvane";
    std::string lines;
    std::size_t width = 0;
    // A first pass only measures: the help column can be placed once the longest flag with its
    // value name is known.
    for (const Flag& flag : Flags) {
        std::string shown = flag.name;
        if (flag.value) shown += std::string(" ") + flag.value;
        width = std::max(width, shown.size());
    }
    for (const Flag& flag : Flags) {
        std::string shown = flag.name;
        if (flag.value) shown += std::string(" ") + flag.value;
        synopsis += " [" + shown + "]";
        if (std::string_view(flag.name) == "--debug-option") synopsis += "...";
        // Pads each line to the widest flag plus two blanks. The widest is "--consent
        // accept|decline-ads|none" with 33 characters, so "--quiet" with 7 gets 33 - 7 + 2 = 28
        // blanks. The subtraction is unsigned and cannot wrap, because both passes build the shown
        // text in the same way; a change to one has to be made in the other.
        lines += "  " + shown + std::string(width - shown.size() + 2, ' ') + flag.help + "\n";
    }
    return synopsis + "\n" + lines;
}

}  // namespace corvane
