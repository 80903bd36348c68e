#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Text from outside (remote values, server answers) made safe for one log line: control characters are
// written as escapes (\n, \r, \t, \u001b ...), so a value cannot forge or break lines.
class LogText {
public:
    static std::string Escape(std::string_view text);
    // The text with every byte that does not belong to a well-formed UTF-8 sequence (stray continuation
    // bytes, cut or overlong sequences, surrogates, values above U+10FFFF) replaced by U+FFFD.
    static std::string ValidUtf8(std::string_view text);
    // The first `count` code points of UTF-8 text (the whole text when it is not longer).
    static std::string FirstCodePoints(std::string_view text, std::size_t count);
};

}  // namespace corvane
