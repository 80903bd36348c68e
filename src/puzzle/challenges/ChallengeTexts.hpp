#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace corvane {

class Contexts;

// The challenge screens' texts: a key's localized text (the key itself before a localization is loaded),
// with its "${name}" placeholders filled.
class ChallengeTexts {
public:
    static std::string Item(Contexts& contexts, std::string_view key);
    static std::string Format(Contexts& contexts, std::string_view key,
                              std::initializer_list<std::pair<std::string_view, std::string_view>> arguments);
    // Seconds as minutes and seconds of two digits each ("mm:ss").
    static std::string MinutesSeconds(int seconds);
};

}  // namespace corvane
