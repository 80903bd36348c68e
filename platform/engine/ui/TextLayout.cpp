/*
 * Turns tagged text into visible characters and places them in lines, treating each character as
 * equally wide. Parse strips the tags and records links as character ranges; Layout breaks the
 * visible text into lines and gives each character a box; FitSize repeats Layout to search for a
 * size; FindLinkAt maps a point back to a link through those boxes. Link ranges and layout entries
 * both count characters rather than bytes, so they must come from the same visible text. Scratch
 * buffers are per thread and reused between calls.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/ui/FontAsset.hpp"

namespace engine {
namespace {

// Names Parse removes, compared in lower case. Apart from link, a match has no effect beyond being
// dropped; br is handled separately.
constexpr std::array<std::string_view, 30> kTags = {
    "b",           "i",         "u",         "s",       "color", "size",    "font",   "material",
    "mark",        "sup",       "sub",       "alpha",   "link",  "cspace",  "mspace", "nobr",
    "lowercase",   "uppercase", "smallcaps", "voffset", "width", "align",   "indent", "line-height",
    "line-indent", "margin",    "pos",       "rotate",  "style", "gradient"};

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool isStartByte(unsigned char c) { return (c & 0xC0) != 0x80; }

std::string unquote(std::string_view v) {
    while (!v.empty() && (v.front() == ' ')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ')) v.remove_suffix(1);
    // Strips one matching pair only; a lone or mismatched quote stays part of the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Counts start bytes, so "é!" in UTF-8 is three bytes but two characters.
int countChars(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += isStartByte(c) ? 1 : 0;
    return n;
}

}  // namespace

// For example, Hi <link="a">you</link> gives the visible text "Hi you" and one link with id a,
// first character 3 and count 3. The visible string is cleared before the source is read, so the
// source must not be a view into it.
void TextLayout::Parse(std::string_view source, bool richText, std::string& visible, std::vector<TextLinkInfo>& links) {
    visible.clear();
    links.clear();
    if (!richText) {
        visible.assign(source);
        return;
    }
    // An index rather than a pointer, because push_back may move the elements of links.
    int openLink = -1;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            std::size_t close = source.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = source.substr(i + 1, close - i - 1);
                bool closing = !tag.empty() && tag.front() == '/';
                std::string_view body = closing ? tag.substr(1) : tag;
                // The name ends at the first '=' or space. When there is neither, npos makes the
                // whole body the name.
                std::size_t nameEnd = body.find_first_of("= ");
                std::string name(body.substr(0, nameEnd));
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (name == "br" && !closing) {
                    visible.push_back('\n');
                    i = close + 1;
                    continue;
                }
                // An unknown name falls through: the '<' is kept as text and scanning resumes at
                // the next byte, so a real tag right after it is still found. "<<b>x" becomes
                // "<x".
                if (std::find(kTags.begin(), kTags.end(), name) != kTags.end()) {
                    if (name == "link") {
                        if (closing) {
                            if (openLink >= 0) {
                                auto& link = links[static_cast<std::size_t>(openLink)];
                                link.characterCount = countChars(visible) - link.firstCharacterIndex;
                                openLink = -1;
                            }
                        } else {
                            TextLinkInfo link;
                            if (nameEnd != std::string_view::npos && body[nameEnd] == '=')
                                link.linkId = unquote(body.substr(nameEnd + 1));
                            link.firstCharacterIndex = countChars(visible);
                            links.push_back(std::move(link));
                            openLink = static_cast<int>(links.size()) - 1;
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        visible.push_back(source[i]);
        if (openLink >= 0) links[static_cast<std::size_t>(openLink)].linkText.push_back(source[i]);
        ++i;
    }
    // An unclosed link runs to the end of the text.
    if (openLink >= 0) {
        auto& link = links[static_cast<std::size_t>(openLink)];
        link.characterCount = countChars(visible) - link.firstCharacterIndex;
    }
}

// Lines are first collected as index ranges over out.chars, then placed once the total height is
// known. Clearing out.chars keeps its capacity, so repeated calls with the same Result can avoid
// allocating.
void TextLayout::Layout(std::string_view visible, const FontAsset& font, float fontSize, Rect rect, bool wrap,
                        TextAnchor alignment, Result& out) {
    out.chars.clear();
    out.lineCount = 0;
    out.width = 0;
    out.height = 0;
    out.overflowing = false;
    float advance = font.advance * fontSize;
    float lineHeight = font.lineHeight * fontSize;

    // First pass: the characters of each line (start index into out.chars, count), breaking at spaces.
    struct Line {
        std::size_t first;
        std::size_t count;
        float width;
    };
    static thread_local std::vector<Line> lines;
    lines.clear();
    std::size_t lineStart = 0;
    std::size_t lastSpace = SIZE_MAX;
    // The end is exclusive and becomes the start of the next line. Forgetting lastSpace keeps a
    // later break from using a space on a line already closed.
    auto endLine = [&](std::size_t end) {
        lines.push_back({lineStart, end - lineStart, static_cast<float>(end - lineStart) * advance});
        lineStart = end;
        lastSpace = SIZE_MAX;
    };
    for (std::size_t b = 0; b < visible.size();) {
        std::size_t len = 1;
        while (b + len < visible.size() && !isStartByte(static_cast<unsigned char>(visible[b + len]))) ++len;
        if (visible[b] == '\n') {
            TextCharInfo c;
            c.byteIndex = static_cast<int>(b);
            c.byteCount = 1;
            out.chars.push_back(c);
            endLine(out.chars.size());
            // The break itself takes no room on its line.
            lines.back().width -= advance;
            // Leaving the break out of count hands it to the second placement loop, which gives it
            // a zero-width box.
            lines.back().count -= 1;
            b += len;
            continue;
        }
        TextCharInfo c;
        c.byteIndex = static_cast<int>(b);
        c.byteCount = static_cast<int>(len);
        out.chars.push_back(c);
        std::size_t count = out.chars.size() - lineStart;
        if (visible[b] == ' ') lastSpace = out.chars.size() - 1;
        if (wrap && rect.width > 0 && static_cast<float>(count) * advance > rect.width + 1e-3f && count > 1) {
            if (lastSpace != SIZE_MAX && lastSpace > lineStart) {
                std::size_t breakAt = lastSpace + 1;  // the space stays at the end of the line
                endLine(breakAt);
                lines.back().width -= advance;  // ...without taking room
            } else {
                // There is no usable space, so the word is split and the current character starts
                // the next line.
                endLine(out.chars.size() - 1);
            }
        }
        b += len;
    }
    // Closes the remaining characters. Empty text still gets one line, and a final line break
    // opens an empty line after it.
    if (lineStart < out.chars.size() || lines.empty() || (!visible.empty() && visible.back() == '\n'))
        endLine(out.chars.size());

    out.lineCount = static_cast<int>(lines.size());
    for (const auto& l : lines) out.width = std::max(out.width, l.width);
    out.height = static_cast<float>(lines.size()) * lineHeight;
    // With wrapping on, only the height can overflow. The small tolerance keeps rounding from
    // reporting an exact fit as too large.
    out.overflowing = out.height > rect.height + 1e-3f || (!wrap && out.width > rect.width + 1e-3f);

    float hFrac = HorizontalFraction(alignment);
    float vFrac = VerticalFraction(alignment);
    // y grows upwards. In a rectangle from 0 to 100 with 40 of text, top is 100 for upper, 70 for
    // middle and 40 for lower alignment.
    float top = rect.yMin() + (rect.height - out.height) * vFrac + out.height;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = rect.xMin() + (rect.width - l.width) * hFrac;
        float yTop = top - static_cast<float>(li) * lineHeight;
        for (std::size_t k = 0; k < l.count; ++k) {
            TextCharInfo& c = out.chars[l.first + k];
            c.line = static_cast<int>(li);
            c.box = Rect(x + static_cast<float>(k) * advance, yTop - lineHeight, advance, lineHeight);
        }
        // A line break or wrapped space after the line sits at its end, with no width.
        for (std::size_t k = l.count; l.first + k < (li + 1 < lines.size() ? lines[li + 1].first : out.chars.size());
             ++k) {
            TextCharInfo& c = out.chars[l.first + k];
            c.line = static_cast<int>(li);
            c.box = Rect(x + l.width, yTop - lineHeight, 0, lineHeight);
        }
    }
}

// Tries the maximum first, then halves the interval, relying on a smaller size fitting whenever a
// larger one does. From 18 to 72 it takes 11 steps to get within 0.05. minSize itself is not
// tested, so it is returned even if the text overflows there.
float TextLayout::FitSize(std::string_view visible, const FontAsset& font, float minSize, float maxSize, Rect rect,
                          bool wrap) {
    if (maxSize < minSize) maxSize = minSize;
    static thread_local Result scratch;
    // Alignment does not affect the overflow flag, so any anchor would do here.
    Layout(visible, font, maxSize, rect, wrap, TextAnchor::UpperLeft, scratch);
    if (!scratch.overflowing) return maxSize;
    float lo = minSize, hi = maxSize;
    for (int i = 0; i < 16 && hi - lo > 0.05f; ++i) {
        float mid = (lo + hi) * 0.5f;
        Layout(visible, font, mid, rect, wrap, TextAnchor::UpperLeft, scratch);
        if (scratch.overflowing)
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

int TextLayout::FindLinkAt(const Result& layout, const std::vector<TextLinkInfo>& links, Vector2 local) {
    // Character boxes are in visible-character order; count characters to map them to links.
    for (std::size_t li = 0; li < links.size(); ++li) {
        const auto& link = links[li];
        for (int k = 0; k < link.characterCount; ++k) {
            std::size_t index = static_cast<std::size_t>(link.firstCharacterIndex + k);
            // Stops at the end of the layout if a link's range reaches past it.
            if (index >= layout.chars.size()) break;
            const Rect& box = layout.chars[index].box;
            // Edges are inclusive, so a point on the border between two links goes to the one
            // listed first.
            if (local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() && local.y <= box.yMax())
                return static_cast<int>(li);
        }
    }
    return -1;
}

}  // namespace engine
