#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// A document the SVG reader cannot read: the message names the element and the text that failed.
class SvgParseError : public std::runtime_error {
public:
    explicit SvgParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace corvane
