#pragma once

#include <string>
#include <vector>

namespace corvane {

// The language names the device can report, and those the shipped text tables serve.
class LanguageUtil {
public:
    // Every language name in the engine's numbering.
    static std::vector<std::string> GetAvailableLanguages();
    // In the same order, the names with a text table of that name, followed by "English".
    static std::vector<std::string> GetImplementedLanguages();
};

}  // namespace corvane
