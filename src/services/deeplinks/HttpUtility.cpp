/*
 * Splits, decodes and encodes URL text, and checks service addresses. The link form of
 * ParseQueryString cuts out the query and passes it to the plain form, which splits it into
 * pieces, decodes them and collects them in a QueryParameters. Splitting works on views of the
 * caller's text, while results are strings of their own.
 */
#include "services/deeplinks/HttpUtility.hpp"

#include <cctype>

#include <stdexcept>

namespace corvane {

namespace {
// Returns -1 for a character that is not a hexadecimal digit, which tells UrlDecode to leave the
// percent sign alone.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Empty pieces are kept: "a&&b" gives "a", "" and "b", and an empty text gives one empty piece.
// The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
}  // namespace

const std::string* QueryParameters::Find(std::string_view key) const {
    for (const Pair& pair : _pairs)
        if (pair.first == key) return &pair.second;
    return nullptr;
}

void QueryParameters::Add(std::string key, std::string value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    _pairs.emplace_back(std::move(key), std::move(value));
}

std::string HttpUtility::UrlDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. For
        // "%41" the digits give 4 * 16 + 1 = 65, which is "A".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

QueryParameters HttpUtility::ParseQueryString(std::string_view uri, bool /*isUri*/) {
    // The fragment goes first, so a "?" behind the "#" does not start a query: "page#x?a=1" has
    // none.
    const std::size_t fragment = uri.find('#');
    if (fragment != std::string_view::npos) uri = uri.substr(0, fragment);
    const std::size_t question = uri.find('?');
    if (question == std::string_view::npos) return {};
    return ParseQueryString(uri.substr(question + 1));
}

QueryParameters HttpUtility::ParseQueryString(std::string_view query) {
    QueryParameters parameters;
    for (std::string_view piece : Split(query, '&')) {
        const auto parts = Split(piece, '=');
        // "a" gives one part and "a=1=2" three, so both are skipped, while "a=" counts with an
        // empty value.
        if (parts.size() != 2) continue;
        // Decoding follows the splitting, so an encoded "%26" or "%3D" stays part of its key or
        // value. Keys are compared decoded: "a" and "%61" count as a repeat.
        parameters.Add(UrlDecode(parts[0]), UrlDecode(parts[1]));
    }
    return parameters;
}

std::string HttpUtility::UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a plain char may be negative above 0x7F and the shift below would then
        // give a negative index. Each byte is encoded by itself: 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 0x0F]);
        }
    }
    return encoded;
}

std::string HttpUtility::WithoutQuery(std::string_view url) {
    const std::size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

bool HttpUtility::IsAllowedServiceUrl(std::string_view url) {
    // Only the URL's characters are lowered, so the prefix must be given in lower case.
    const auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    // Extracts the host without its port; an empty result means no usable host, and both schemes
    // below refuse it.
    const auto hostAfter = [&](std::size_t schemeLength) {
        std::string_view rest = url.substr(schemeLength);
        const std::size_t end = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, end);
        // Without this, "localhost:x@other" would be cut at the colon and pass for "localhost".
        if (authority.find('@') != std::string_view::npos) return std::string_view{};  // no user info
        // An IPv6 address has colons of its own, so it is taken up to its bracket: "[::1]:8080"
        // gives "[::1]".
        if (!authority.empty() && authority.front() == '[') {
            const std::size_t close = authority.find(']');
            return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
        }
        return authority.substr(0, authority.find(':'));
    };
    if (startsWith("https://")) return !hostAfter(8).empty();
    if (!startsWith("http://")) return false;
    const std::string_view host = hostAfter(7);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace corvane
