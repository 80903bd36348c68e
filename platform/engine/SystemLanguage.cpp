/*
 * Turns a POSIX locale name into a SystemLanguage and maps languages to and from their names.
 * FromEnvironment hands the first non-empty locale variable to FromLocale, which takes the leading
 * letters as the language code and looks them up in kCodes. The code "zh" goes to Chinese instead,
 * which chooses by script or region. A locale that matches nothing gives Unknown and not an error.
 */
#include "engine/SystemLanguage.hpp"

#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

// The order must follow the enumeration, because Name indexes by the enum's number and FromName
// casts the index back. Unknown must stay last, as Name falls back to the last entry. A forgotten
// name would still compile and leave an empty one at the end.
constexpr std::array<std::string_view, SystemLanguages::Count> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes (and their older forms) of the languages the enumeration knows.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Covers ASCII only, so the result does not depend on the process's C locale as that of
// std::tolower does.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Chinese splits by script: the mainland and Singapore write simplified, Taiwan, Hong Kong and Macau traditional.
SystemLanguage Chinese(std::string_view rest) {
    std::string lowered;
    for (char c : rest) lowered.push_back(Lower(c));
    // A script tag is looked for anywhere and before the region, so it wins: "Hans_HK" gives
    // simplified, although "HK" alone gives traditional.
    if (lowered.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (lowered.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    // The region must open the text, but more may follow it: "TW.UTF-8" still matches "tw".
    for (std::string_view region : {"tw", "hk", "mo"})
        if (lowered.rfind(region, 0) == 0) return SystemLanguage::ChineseTraditional;
    for (std::string_view region : {"cn", "sg"})
        if (lowered.rfind(region, 0) == 0) return SystemLanguage::ChineseSimplified;
    // A bare "zh" or another region settles neither script.
    return SystemLanguage::Chinese;
}

}  // namespace

const std::array<std::string_view, SystemLanguages::Count>& SystemLanguages::Names() { return kNames; }

std::string_view SystemLanguages::Name(SystemLanguage language) {
    // A negative number wraps to a huge index, so it also gets the last name.
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<SystemLanguage> SystemLanguages::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

SystemLanguage SystemLanguages::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::size_t end = 0;
    // Stops at the first character that is not an ASCII letter: "pt_BR" gives "pt". "C" gives "c",
    // which no entry matches.
    while (end < locale.size() &&
           ((locale[end] >= 'a' && locale[end] <= 'z') || (locale[end] >= 'A' && locale[end] <= 'Z')))
        ++end;
    std::string code;
    for (char c : locale.substr(0, end)) code.push_back(Lower(c));
    if (code == "zh") {
        std::string_view rest = locale.substr(end);
        // The hyphen form is accepted too, so "zh-TW" and "zh_TW" both leave "TW".
        if (!rest.empty() && (rest.front() == '_' || rest.front() == '-')) rest.remove_prefix(1);
        return Chinese(rest);
    }
    for (const auto& [known, language] : kCodes)
        if (code == known) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but a filled one decides even when its language is
        // Unknown: LC_ALL=C hides LANG=de_DE.
        if (value != nullptr && *value != '\0') return FromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
