#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// A compiled PCRE2 pattern (look-behind and look-ahead included). The reader keeps one of each of its patterns
// for the life of the process; matching is safe from any thread.
class SvgRegex {
public:
    explicit SvgRegex(std::string_view pattern);
    ~SvgRegex();
    SvgRegex(const SvgRegex&) = delete;
    SvgRegex& operator=(const SvgRegex&) = delete;

    // The first match in the text, or none.
    std::optional<std::string_view> Match(std::string_view text) const;
    // The pieces of the text between the matches, empty ones included; a zero-width match splits the text at
    // its position.
    void Split(std::string_view text, std::vector<std::string_view>& pieces) const;

private:
    // The start and end of the first match at or after the offset, or none.
    std::optional<std::pair<std::size_t, std::size_t>> Find(std::string_view text, std::size_t offset) const;

    void* _code = nullptr;
};

}  // namespace corvane
