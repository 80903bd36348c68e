/*
 * Reads the link's level text with a strict parser and passes the number to
 * LevelService::StartLevel, with -1 standing for no level.
 */
#include "level/LevelDynamicLinkProcessor.hpp"

#include <cctype>
#include <cstdint>

#include "level/LevelService.hpp"

namespace corvane {

int32_t LevelDynamicLinkProcessor::ParseLevel(std::string_view text) {
    // The cast is needed because std::isspace is undefined for negative char values.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return -1;
    int64_t value = 0;
    for (char c : text) {
        // One stray character rejects the whole text: "12a" gives -1, not 12.
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Past the int range the text is no int at all; stop before the accumulator could overflow.
        if (value > static_cast<int64_t>(INT32_MAX) + 1) return -1;
    }
    // The loop lets 2147483648 through, one more than INT32_MAX, so that "-2147483648" can still
    // become INT32_MIN here; without the minus the next check rejects it.
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX || value > MaxLinkLevel) return -1;
    return static_cast<int32_t>(value);
}

int32_t LevelDynamicLinkProcessor::Level() const {
    const auto it = Data.find("level");
    return it == Data.end() ? -1 : ParseLevel(it->second);
}

void LevelDynamicLinkProcessor::Execute(Contexts& /*contexts*/) {
    const int32_t level = Level();
    if (level == -1) return;
    LevelService::StartLevel(level);
}

}  // namespace corvane
