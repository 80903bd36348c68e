/*
 * The three overloads share one template over std::to_chars, which never consults the locale.
 */
#include "services/extensions/InvariantText.hpp"

#include <charconv>

namespace corvane {

namespace {

template <class T>
std::string Shortest(T value) {
    char text[64];
    // to_chars writes no terminating null, so result.ptr marks where the text ends.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string InvariantText::Float(float value) { return Shortest(value); }
std::string InvariantText::Double(double value) { return Shortest(value); }
std::string InvariantText::Int(int64_t value) { return Shortest(value); }

}  // namespace corvane
