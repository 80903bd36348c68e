#pragma once

#include <memory>
#include <string_view>

namespace corvane {

class LocalizationService;

// The language rule of label fonts: a theme's font overwrite for the current language wins whether the label
// is themeable or not; otherwise a themeable label takes its style's font, and one that is not keeps the font
// it was authored with, or the one it shows when none was authored.
class LabelFont {
public:
    // One overwrite entry: the language it serves and its font (or material).
    template <class T>
    struct Overwrite {
        std::string_view Language;
        std::shared_ptr<T> Value;
    };

    // `value` picks the font (or material) of an overwrite entry; entries match by their exact Language.
    template <class T, class Overwrites, class Value>
    static std::shared_ptr<T> Choose(std::string_view language, const Overwrites& overwrites, Value value,
                                     bool isThemeable, const std::shared_ptr<T>& styleValue,
                                     const std::shared_ptr<T>& initialValue, const std::shared_ptr<T>& currentValue) {
        if (!language.empty())
            for (const auto& entry : overwrites)
                if (entry.Language == language) return entry.*value;
        if (isThemeable) return styleValue;
        return initialValue ? initialValue : currentValue;
    }

    // The current language of the localisation service; empty before the localisation loader has run (so no
    // overwrite applies to labels that update earlier).
    static std::string_view CurrentLanguage();
};

}  // namespace corvane
