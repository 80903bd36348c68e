#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

// One text table: "key = value" lines of a plain-text file, read once and immutable after.
//
// Reading: CR LF and lone CR become LF; empty lines (also lines of spaces only) are dropped; leading spaces
// (not tabs) are removed; a line then starting with "#" is a comment; a line ending in a backslash continues
// on the next remaining line (a continuation still open at the end is discarded); each logical line splits at
// its first "=", the key losing trailing white space and the value leading and trailing white space, "\n" and
// "\t" in the value becoming a line break and a tab; a repeated key's last value wins. A "${name}" in a value
// is filled with the value of the key "name" of the same table when there is one (the inserted text is not
// scanned again). A leading UTF-8 byte-order mark is skipped.
class TextTable {
public:
    TextTable() = default;
    // Throws std::runtime_error("Invalid property: " + line) for a logical line without "=".
    static TextTable Parse(std::string_view text);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The value with its placeholders filled, or null when the key is not in the table.
    const std::string* Find(std::string_view key) const;
    // The keys in the order of their first appearance.
    std::vector<std::string> Keys() const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::string key;
        std::string value;     // as written (after unescaping)
        std::string resolved;  // placeholders filled
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void Set(std::string key, std::string value);
    void Resolve();

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace corvane
