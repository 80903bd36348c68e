#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

class TextTest : public UiTest {};

TEST_F(TextTest, RichTextParsingKeepsLinksAndDropsKnownTags) {
    struct Case {
        const char* source;
        const char* visible;
        std::vector<std::pair<std::string, std::string>> links;  // id, text
    };
    const Case cases[] = {
        {"plain", "plain", {}},
        {"<b>bold</b> and <color=#FF0000>red</color>", "bold and red", {}},
        {"Read <link=\"terms\">the terms</link>.", "Read the terms.", {{"terms", "the terms"}}},
        {"<link='a'>A</link><link=b>B</link>", "AB", {{"a", "A"}, {"b", "B"}}},
        {"<link=\"https://example.com/x?y=1\"><u>site</u></link>", "site", {{"https://example.com/x?y=1", "site"}}},
        {"one<br>two", "one\ntwo", {}},
        {"1 < 2 and <unknown> stays", "1 < 2 and <unknown> stays", {}},
        {"<link=\"open\">to the end", "to the end", {{"open", "to the end"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::string visible;
        std::vector<TextLinkInfo> links;
        TextLayout::Parse(c.source, true, visible, links);
        EXPECT_EQ(visible, c.visible);
        ASSERT_EQ(links.size(), c.links.size());
        for (std::size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(links[i].GetLinkID(), c.links[i].first);
            EXPECT_EQ(links[i].GetLinkText(), c.links[i].second);
            EXPECT_EQ(visible.substr(static_cast<std::size_t>(links[i].firstCharacterIndex),
                                     static_cast<std::size_t>(links[i].characterCount)),
                      c.links[i].second);
        }
    }
    // Without rich text the tags are text.
    std::string visible;
    std::vector<TextLinkInfo> links;
    TextLayout::Parse("<b>x</b>", false, visible, links);
    EXPECT_EQ(visible, "<b>x</b>");
}

TEST_F(TextTest, LinkHitTestUnderAScreenPoint) {
    auto* canvas = uitest::OverlayCanvas();
    // 400 x 100 text box, its bottom-left corner at screen (100, 500); 20-unit font: glyphs 10 wide,
    // lines 24 high from the top.
    auto* o = UiObject("Label", canvas, {400, 100});
    RT(o).SetAnchors({0, 0}, {0, 0});
    RT(o).SetPivot({0, 0});
    RT(o).SetAnchoredPosition({100, 500});
    auto& text = o->AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("See <link=\"privacy\">privacy</link> or <link=\"terms\">terms</link>");
    ASSERT_EQ(text.linkCount(), 2);

    const float top = 600, lineMid = top - 12;
    struct Probe {
        float x;
        int expected;
    };
    // "See " is 4 glyphs (x 100..140); "privacy" 140..210; " or " 210..250; "terms" 250..300.
    const Probe probes[] = {{105, -1}, {141, 0}, {205, 0}, {230, -1}, {255, 1}, {299, 1}, {320, -1}};
    for (const auto& p : probes) {
        SCOPED_TRACE(p.x);
        EXPECT_EQ(text.FindIntersectingLink({p.x, lineMid}), p.expected);
    }
    // Below the line is no link, and the ids are what the caller opens.
    EXPECT_EQ(text.FindIntersectingLink({150, top - 40}), -1);
    EXPECT_EQ(text.linkInfo()[1].GetLinkID(), "terms");

    // Alignment moves the glyphs, and the hit test with them.
    text.SetAlignment(TextAnchor::UpperRight);  // the 30-glyph line ends at x = 500
    EXPECT_EQ(text.FindIntersectingLink({495, lineMid}), 1);
    EXPECT_EQ(text.FindIntersectingLink({141, lineMid}), -1);
}

TEST_F(TextTest, WrappingAndAutoSizing) {
    auto* canvas = uitest::OverlayCanvas();
    auto* o = UiObject("Label", canvas, {100, 100});
    auto& text = o->AddComponent<Text>();
    text.SetFontSize(20);  // 10 per glyph: 10 glyphs per line
    text.SetText("aaaa bbbb cccc");
    EXPECT_EQ(text.layout().lineCount, 2);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 48);
    text.SetText("abcdefghijklmnop");  // one long word breaks inside
    EXPECT_EQ(text.layout().lineCount, 2);

    text.SetEnableAutoSizing(true);
    text.SetFontSizeMin(5);
    text.SetFontSizeMax(80);
    text.SetText("abcdefghijklmnopqrst");  // 20 glyphs
    float size = text.fontSizeUsed();
    EXPECT_FALSE(text.isTextOverflowing());
    EXPECT_LT(size, 80.0f);
    EXPECT_GT(size, 5.0f);
    // A bit larger would not fit any more.
    TextLayout::Result bigger;
    TextLayout::Layout(text.GetParsedText(), *text.font(), size + 1.0f, RT(o).rect(), true, TextAnchor::UpperLeft,
                       bigger);
    EXPECT_TRUE(bigger.overflowing);
}
