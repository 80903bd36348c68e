#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The languages a device can report, in the engine's numbering; their names select text tables and fonts.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

class SystemLanguages {
public:
    static constexpr std::size_t Count = 43;

    // Every language's name, in number order.
    static const std::array<std::string_view, Count>& Names();
    static std::string_view Name(SystemLanguage language);
    // The language of that exact name, if any.
    static std::optional<SystemLanguage> FromName(std::string_view name);

    // The language of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "zh_TW", "C"); Unknown when none matches.
    static SystemLanguage FromLocale(std::string_view locale);
    // The language the desktop reports: the first set of LC_ALL, LC_MESSAGES and LANG decides, as for the
    // messages of any program.
    static SystemLanguage FromEnvironment();
};

}  // namespace engine
