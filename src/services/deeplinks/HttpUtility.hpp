#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// The query of a link as key/value pairs, in the order of the link's pieces.
class QueryParameters {
public:
    using Pair = std::pair<std::string, std::string>;

    const std::vector<Pair>& Pairs() const { return _pairs; }
    std::size_t Count() const { return _pairs.size(); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // The value of key, or null.
    const std::string* Find(std::string_view key) const;
    // Throws std::invalid_argument when the key is already present.
    void Add(std::string key, std::string value);

private:
    std::vector<Pair> _pairs;
};

// Query-string parsing for deep links and tracking.
class HttpUtility {
public:
    // The query of a URI: everything after its first "?" (without a "#" fragment); an empty query when the
    // URI has none.
    static QueryParameters ParseQueryString(std::string_view uri, bool isUri);
    // "a=1&b=2": pieces split on "&"; only pieces of exactly one "=" count (an empty key is allowed); keys and
    // values are percent-decoded ("+" stays "+"). A repeated key throws std::invalid_argument.
    static QueryParameters ParseQueryString(std::string_view query);
    // "%41" becomes "A"; a percent sign not followed by two hexadecimal digits stays as it is.
    static std::string UrlDecode(std::string_view text);
    // Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~"), so the
    // text can stand as one query value or path piece.
    static std::string UrlEncode(std::string_view text);
    // The part of a URL before its query and fragment, for log lines that must not carry query values.
    static std::string WithoutQuery(std::string_view url);
    // Whether a configured service address may be requested: https, or plain http to a loopback host only.
    static bool IsAllowedServiceUrl(std::string_view url);
};

}  // namespace corvane
