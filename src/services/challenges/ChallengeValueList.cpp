/*
 * Parses a comma-separated list of integers in one pass: cut at the next comma, trim, convert, and
 * stop at the first bad piece. Text that is empty or only blanks gives an empty list, which
 * differs from the nullopt of a failure.
 */
#include "services/challenges/ChallengeValueList.hpp"

#include <charconv>

namespace corvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    return piece;
}

}  // namespace

std::optional<std::vector<int32_t>> ChallengeValueList::Parse(std::string_view text, std::string* error) {
    std::vector<int32_t> values;
    if (Trimmed(text).empty()) return values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            Trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        std::string_view digits = piece;
        // from_chars accepts a leading minus but not a plus, so the plus is removed first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end check rejects trailing characters: "12x" converts to 12 but stops at the x. A
        // number beyond int32_t, such as 3000000000, fails through ec.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            if (error != nullptr) *error = "\"" + std::string(piece) + "\" is not an integer";
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        // For "10, 20,35" start goes 0, 3, 7. After a trailing comma it equals the text's length,
        // giving an empty piece and so a failure.
        start = comma + 1;
    }
    return values;
}

}  // namespace corvane
