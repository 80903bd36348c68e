#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One command of a path's data: its letter and its numbers.
class SvgCommand {
public:
    SvgCommand(char command, std::vector<float> arguments);

    // The text of one command: its first character is the letter; the rest is split at blanks, commas and
    // before each minus sign, and every non-empty piece is a number. Throws SvgParseError for a bad number.
    static SvgCommand Parse(std::string_view text);

    char Command() const { return _command; }
    const std::vector<float>& Arguments() const { return _arguments; }

    // "Command: M, Arguments: 10, -20, 5.5"
    std::string ToString() const;

private:
    char _command;
    std::vector<float> _arguments;
};

}  // namespace corvane
