#include "sdk/firebase/ConfigValue.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace sdk {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    const std::string text = Lower(data_);
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off" || text.empty()) return false;
    throw std::invalid_argument("not a boolean: " + data_);
}

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* begin = data_.data();
    const char* end = begin + data_.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || data_.empty()) throw std::invalid_argument("not a 64-bit integer: " + data_);
    return value;
}

double ConfigValue::DoubleValue() const {
    double value = 0.0;
    const char* begin = data_.data();
    const char* end = begin + data_.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || data_.empty()) throw std::invalid_argument("not a number: " + data_);
    return value;
}

}  // namespace sdk
