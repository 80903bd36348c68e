/*
 * Looks a key up in two parsed tables and fills in arguments supplied by the caller. Format takes
 * its text from Item, so it has the same fallbacks, and a key without a text is itself scanned for
 * placeholders.
 */
#include "ui/localization/Localization.hpp"

namespace corvane {

Localization::Localization(std::string_view baseText, std::string_view languageText)
    : _baseProperties(TextTable::Parse(baseText)), _properties(TextTable::Parse(languageText)) {}

Localization::Localization(TextTable baseProperties, TextTable properties)
    : _baseProperties(std::move(baseProperties)), _properties(std::move(properties)) {}

std::string Localization::Item(std::string_view key) const {
    // An empty value still counts as found and hides the base text.
    if (const std::string* text = _properties.Find(key)) return *text;
    if (const std::string* text = _baseProperties.Find(key)) return *text;
    return std::string(key);
}

std::string Localization::Format(std::string_view key,
                                 std::initializer_list<std::pair<std::string_view, std::string_view>> arguments) const {
    const std::string text = Item(key);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == '$') {
            const std::string_view rest = std::string_view(text).substr(i);
            // Placeholders are passed whole, with "${" and "}": "${count} left" with "${count}"
            // given as "5" becomes "5 left". The first match in list order wins.
            for (const auto& [placeholder, value] : arguments) {
                if (rest.substr(0, placeholder.size()) == placeholder) {
                    out.append(value);
                    i += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out.push_back(text[i++]);
    }
    return out;
}

}  // namespace corvane
