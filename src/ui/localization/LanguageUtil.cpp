/*
 * Filters the engine's language names by whether a text table of that name exists.
 */
#include "ui/localization/LanguageUtil.hpp"

#include "engine/SystemLanguage.hpp"
#include "ui/localization/TextTables.hpp"

namespace corvane {

std::vector<std::string> LanguageUtil::GetAvailableLanguages() {
    std::vector<std::string> names;
    for (std::string_view name : engine::SystemLanguages::Names()) names.emplace_back(name);
    return names;
}

std::vector<std::string> LanguageUtil::GetImplementedLanguages() {
    std::vector<std::string> names;
    for (std::string_view name : engine::SystemLanguages::Names())
        if (TextTables::Exists(name)) names.emplace_back(name);
    // Added without a table check, so the list is never empty, even with no language table
    // registered.
    names.emplace_back("English");
    return names;
}

}  // namespace corvane
