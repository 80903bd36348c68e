/*
 * Turns a language name into a published pair of text tables. Init stores the context and the
 * preferences and then sets the device's language; the setter saves the name, parses the base
 * table, tries the language table and replaces the App context's Localization. The base table is
 * required, the language table optional.
 */
#include "ui/localization/LocalizationService.hpp"

#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/localization/TextTables.hpp"

namespace corvane {

void LocalizationService::Init(Contexts& contexts, IPlayerPrefs& playerPrefs) {
    _contexts = &contexts;
    _playerPrefs = &playerPrefs;
    // Must come last: the setter skips saving and publishing while the two pointers are null.
    Language(engine::Application::systemLanguage());
}

void LocalizationService::Language(std::string value) {
    _language = std::move(value);
    if (_playerPrefs != nullptr) _playerPrefs->SetString(LanguageKey, _language);

    const std::shared_ptr<const std::string> baseText = TextTables::Load("base");
    if (!baseText) throw std::runtime_error("The text table \"base\" is missing");
    TextTable base;
    try {
        base = TextTable::Parse(*baseText);
    } catch (const std::runtime_error& e) {
        // Logged with the table's name and rethrown. Nothing has been published at this point, so
        // the previous Localization stays current.
        engine::Console::LogError(std::string("The text table \"base\" cannot be read: ") + e.what());
        throw;
    }
    TextTable language;
    bool withLanguage = false;
    // A name without a table is no error: `language` stays empty and lookups fall through to the
    // base table.
    if (const std::shared_ptr<const std::string> languageText = TextTables::Load(_language)) {
        try {
            language = TextTable::Parse(*languageText);
            withLanguage = true;
        } catch (const std::runtime_error& e) {
            engine::Console::LogError("The text table \"" + _language +
                                      "\" is rejected, the base table serves: " + e.what());
        }
    }
    engine::Console::Log("Corvane: language " + _language +
                         (withLanguage ? ", tables base and " + _language : std::string(", base table only")));
    _localization = std::make_shared<corvane::Localization>(std::move(base), std::move(language));
    if (_contexts != nullptr) _contexts->app->ReplaceLocalization(_localization);
}

}  // namespace corvane
