#define PCRE2_CODE_UNIT_WIDTH 8
#include "puzzle/svg/SvgRegex.hpp"

#include <pcre2.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace corvane {

namespace {

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// One match record per thread, shared by every pattern: only the whole match's bounds are read.
pcre2_match_data* ThreadMatchData() {
    thread_local std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(pcre2_match_data_create(1, nullptr));
    return data.get();
}

pcre2_code* Code(void* code) { return static_cast<pcre2_code*>(code); }

}  // namespace

SvgRegex::SvgRegex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error, &offset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::logic_error("regular expression '" + std::string(pattern) + "' at " + std::to_string(offset) + ": " +
                               reinterpret_cast<const char*>(message));
    }
    // The JIT is an optimisation only: a pattern it cannot take is matched by the interpreter.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    _code = code;
}

SvgRegex::~SvgRegex() { pcre2_code_free(Code(_code)); }

std::optional<std::pair<std::size_t, std::size_t>> SvgRegex::Find(std::string_view text, std::size_t offset) const {
    pcre2_match_data* data = ThreadMatchData();
    // An empty text still needs a valid pointer.
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
    const int rc = pcre2_match(Code(_code), subject, text.size(), offset, 0, data, nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) throw std::runtime_error("regular expression match failed (" + std::to_string(rc) + ")");
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    return std::make_pair(static_cast<std::size_t>(ovector[0]), static_cast<std::size_t>(ovector[1]));
}

std::optional<std::string_view> SvgRegex::Match(std::string_view text) const {
    auto found = Find(text, 0);
    if (!found) return std::nullopt;
    return text.substr(found->first, found->second - found->first);
}

void SvgRegex::Split(std::string_view text, std::vector<std::string_view>& pieces) const {
    pieces.clear();
    std::size_t pieceStart = 0;
    std::size_t searchFrom = 0;
    while (searchFrom <= text.size()) {
        auto found = Find(text, searchFrom);
        if (!found) break;
        auto [start, end] = *found;
        pieces.push_back(text.substr(pieceStart, start - pieceStart));
        pieceStart = end;
        // After a zero-width match the next search starts one character further, so it cannot match again here.
        searchFrom = end > start ? end : end + 1;
    }
    pieces.push_back(text.substr(pieceStart));
}

}  // namespace corvane
