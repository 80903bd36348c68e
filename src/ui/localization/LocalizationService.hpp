#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class Contexts;
class IPlayerPrefs;
class Localization;

// Chooses the language at start-up (the device's), loads the base table "base" and the language's table from
// the built-in text resources and publishes the texts as the App context's Localization, which every label
// and localisable image follows.
class LocalizationService {
public:
    static constexpr std::string_view LanguageKey = "Corvane.Localization.Language";

    // Takes the device's language and sets it. Throws when the base table is missing or malformed: start-up
    // cannot go on without texts.
    void Init(Contexts& contexts, IPlayerPrefs& playerPrefs);
    void Deinit() {}

    const std::string& Language() const { return _language; }
    // Stores the name in the preferences, reads the base and the language's tables and publishes them. A
    // malformed language table is logged and left out: the language then runs on the base table.
    void Language(std::string value);

    const std::shared_ptr<corvane::Localization>& Localization() const { return _localization; }
    void Localization(std::shared_ptr<corvane::Localization> value) { _localization = std::move(value); }

private:
    std::string _language;
    IPlayerPrefs* _playerPrefs = nullptr;
    Contexts* _contexts = nullptr;
    std::shared_ptr<corvane::Localization> _localization;
};

}  // namespace corvane
