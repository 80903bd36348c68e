#include "puzzle/svg/SvgCommand.hpp"

#include <charconv>
#include <utility>

#include "puzzle/svg/SvgParser.hpp"
#include "puzzle/svg/SvgRegex.hpp"

namespace corvane {

SvgCommand::SvgCommand(char command, std::vector<float> arguments)
    : _command(command), _arguments(std::move(arguments)) {}

SvgCommand SvgCommand::Parse(std::string_view text) {
    static const SvgRegex separators(R"([\s,]|(?=-))");
    if (text.empty()) throw SvgParseError("empty path command");
    thread_local std::vector<std::string_view> pieces;
    separators.Split(text.substr(1), pieces);
    std::vector<float> arguments;
    arguments.reserve(pieces.size());
    for (std::string_view piece : pieces) {
        if (!piece.empty()) arguments.push_back(SvgParser::ParseFloat(piece));
    }
    return SvgCommand(text.front(), std::move(arguments));
}

std::string SvgCommand::ToString() const {
    std::string out = "Command: ";
    out += _command;
    out += ", Arguments: ";
    for (std::size_t i = 0; i < _arguments.size(); ++i) {
        if (i > 0) out += ", ";
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, _arguments[i]);
        out.append(buffer, result.ptr);
    }
    return out;
}

}  // namespace corvane
