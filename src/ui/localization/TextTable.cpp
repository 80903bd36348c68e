/*
 * Parses a text into entries kept in reading order, with a hash index from key to position. Parse
 * joins physical lines into logical ones, stores each through Set, and calls Resolve once after
 * the last line, because a placeholder may name a key that comes later. Find returns the resolved
 * text, not the raw value.
 */
#include "ui/localization/TextTable.hpp"

#include <stdexcept>

namespace corvane {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\n' || c == '\r'; }

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    return TrimEnd(s);
}

// Other backslashes stay as written, including one at the very end. A doubled backslash is no
// escape: two backslashes and an "n" give one backslash and a line break.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't')) {
            out.push_back(s[i + 1] == 'n' ? '\n' : '\t');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

TextTable TextTable::Parse(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    TextTable table;
    // Collects the pieces of a continued line across loop passes and is cleared only once an entry
    // is stored.
    std::string logical;
    bool continuing = false;
    std::size_t at = 0;
    while (at <= text.size()) {
        // One physical line: up to LF, CR LF or a lone CR.
        std::size_t end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++at;
        if (end >= text.size()) at = text.size() + 1;

        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        // Skipped before `logical` is touched, so a blank or comment line between a line and its
        // continuation does not break the join.
        if (line.empty() || line.front() == '#') continue;
        const bool continues = line.back() == '\\';
        if (continues) line.remove_suffix(1);
        // "a = one \" followed by "  two" gives "a = one two": the space before the backslash
        // stays, the next line's leading spaces are already gone.
        logical.append(line);
        continuing = continues;
        if (continuing) continue;

        const std::size_t eq = logical.find('=');
        if (eq == std::string::npos) throw std::runtime_error("Invalid property: " + logical);
        const std::string_view whole = logical;
        // Trimmed before unescaping, so a "\n" written at the end of a value survives as a line
        // break.
        table.Set(std::string(TrimEnd(whole.substr(0, eq))), Unescape(Trim(whole.substr(eq + 1))));
        logical.clear();
    }
    // A continuation still open at the end has no line to join: it is dropped.
    table.Resolve();
    return table;
}

void TextTable::Set(std::string key, std::string value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        // The entry keeps its first position, so the positions held in the index stay valid.
        entries_[it->second].value = std::move(value);
        return;
    }
    // The key is copied here because the next line moves it; the current size is the position the
    // new entry gets.
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(value), {}});
}

// The table never changes after reading, so each value's placeholders are filled once, here.
void TextTable::Resolve() {
    for (Entry& entry : entries_) {
        const std::string& value = entry.value;
        std::string& out = entry.resolved;
        out.reserve(value.size());
        std::size_t i = 0;
        while (i < value.size()) {
            const std::size_t open = value.find("${", i);
            if (open == std::string::npos) break;
            const std::size_t close = value.find('}', open + 2);
            if (close == std::string::npos) break;
            out.append(value, i, open - i);
            const std::string_view name = std::string_view(value).substr(open + 2, close - open - 2);
            auto found = name.empty() ? index_.end() : index_.find(name);
            if (found != index_.end()) {
                // Inserts the raw value, so the result does not depend on entry order and cycles
                // end: with a = "${b}" and b = "x${a}", a resolves to "x${a}".
                out.append(entries_[found->second].value);
            } else {
                // An unknown name keeps its "${" and "}", which leaves it for Localization::Format
                // to fill.
                out.append(value, open, close + 1 - open);
            }
            i = close + 1;
        }
        out.append(value, i, std::string::npos);
    }
}

const std::string* TextTable::Find(std::string_view key) const {
    auto it = index_.find(key);
    // The pointer leads into the table's own storage, so it must not outlive the table.
    return it == index_.end() ? nullptr : &entries_[it->second].resolved;
}

std::vector<std::string> TextTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

}  // namespace corvane
