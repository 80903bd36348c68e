#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/localization/LocalizationCatalog.hpp"
#include "ui/localization/TextTable.hpp"

namespace corvane {

// The texts of one language: the base table and the language's table. A text comes from the language table,
// else from the base table, else it is the key itself, so that a missing text shows as its key. Immutable:
// a new language makes a new object. The typed properties and formatters come from the key catalogue.
class Localization : public LocalizationCatalog<Localization> {
public:
    // Reads both texts; throws std::runtime_error ("Invalid property: ...") when either is malformed. An empty
    // language text means no language table.
    explicit Localization(std::string_view baseText, std::string_view languageText = {});
    Localization(TextTable baseProperties, TextTable properties);

    std::string Item(std::string_view key) const;
    // The base table's keys, as a new array.
    std::vector<std::string> Keys() const { return _baseProperties.Keys(); }

    // The text of the key with each placeholder ("${name}") replaced by its argument, in one pass over the
    // text: an argument's value is never scanned for placeholders. Placeholders without an argument stay.
    std::string Format(std::string_view key,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> arguments) const;

    const TextTable& BaseProperties() const { return _baseProperties; }
    const TextTable& Properties() const { return _properties; }

private:
    TextTable _baseProperties;
    TextTable _properties;
};

}  // namespace corvane
