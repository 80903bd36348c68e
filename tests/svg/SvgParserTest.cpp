/*
 * Feeds small SVG documents to SvgParser::Parse and checks the shapes, colours and errors that
 * come back. Most tests wrap a fragment in a root element through Document, and path tests go on
 * through PathPoints to look at the points alone. The two numbers passed to Parse after the text
 * are the sampling density for curves and the factor applied to positions. Y is negated in the
 * results, so a document point (1, 2) is expected as (1, -2) at a factor of 1. Colour tests also
 * read the console's captured warnings, so they start and stop the capture around each parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "puzzle/svg/SvgParser.hpp"

namespace {

using corvane::SvgData;
using corvane::SvgParseError;
using corvane::SvgParser;
using engine::Vector2;

// Body and size go into the text unescaped, which lets a test pass broken XML or leave out a root
// attribute. A body without a size gets a root of 200 by 100.
std::string Document(const std::string& body, const std::string& size = R"(width="200" height="100")") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
}

// The path data is placed inside double quotes, so it must not hold any itself. The count is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value; the empty
// vector then keeps the index below within bounds.
std::vector<Vector2> PathPoints(const std::string& d, float pointsPerUnit = 1, float scaling = 1) {
    const SvgData data = SvgParser::Parse(Document("<path d=\"" + d + "\"/>"), pointsPerUnit, scaling);
    EXPECT_EQ(data.Paths.size(), 1u);
    return data.Paths.empty() ? std::vector<Vector2>{} : data.Paths[0].Points;
}

// The percentage is not taken of anything: 50% gives 100, not 50. The height is a plain number and
// comes back as written.
TEST(SvgParser, ReadsTheRootSizeAPercentageCountingAsAHundred) {
    const SvgData data = SvgParser::Parse(Document("", R"(width="50%" height="64.5")"), 1, 1);
    EXPECT_FLOAT_EQ(data.Width, 100);
    EXPECT_FLOAT_EQ(data.Height, 64.5f);
    EXPECT_TRUE(data.Paths.empty() && data.Rects.empty() && data.Circles.empty() && data.Ellipses.empty());
}

// The four points become (0, 0), (10, 0), (10, -10) and (0, 0). First and last are equal, so the
// first goes and the list starts at (10, 0) and ends at the origin.
TEST(SvgParser, AClosedPathMirrorsItsPointsAndDropsTheRepeatedFirstOne) {
    const SvgData data = SvgParser::Parse(Document(R"(<path d="M 0 0 L 10 0 L 10 10 L 0 0 Z"/>)"), 1, 1);
    ASSERT_EQ(data.Paths.size(), 1u);
    EXPECT_EQ(data.Paths[0].Points, (std::vector<Vector2>{{10, 0}, {10, -10}, {0, 0}}));
    EXPECT_TRUE(data.Paths[0].IsClosed);

    // With a scaling of 2, the point 1 2 becomes (2, -4). The L directly after a digit also shows
    // that no blank is needed before a command letter.
    EXPECT_EQ(PathPoints("M1 2L3 4", 1, 2), (std::vector<Vector2>{{2, -4}, {6, -8}}));
    // Consecutive equal points collapse to one.
    EXPECT_EQ(PathPoints("M1 1 L1 1 L1 1 L2 1"), (std::vector<Vector2>{{1, -1}, {2, -1}}));
}

// H and V take the coordinate they lack from the point before them: V 3 after (0, 0) gives (0,
// -3), and H 5 gives (5, 0).
TEST(SvgParser, CommandRunsExponentsAndUnknownLetters) {
    // Of V 1 V 2 V 3 only the last stays.
    EXPECT_EQ(PathPoints("M 0 0 V 1 V 2 V 3"), (std::vector<Vector2>{{0, 0}, {0, -3}}));
    // H then h are two different letters; the relative one adds nothing.
    EXPECT_EQ(PathPoints("M 0 0 H 5 h 5"), (std::vector<Vector2>{{0, 0}, {5, 0}}));
    // An exponent's letter starts a command of its own: L keeps 5 and 2, "e1 7" adds nothing.
    EXPECT_EQ(PathPoints("M 0 0 L 5 2e1 7"), (std::vector<Vector2>{{0, 0}, {5, -2}}));
    // Relative and other curve commands add nothing; M does not start a sub-path.
    EXPECT_EQ(PathPoints("M 0 0 l 4 4 Q 1 1 2 2 A 1 1 0 0 1 3 3 M 6 0"), (std::vector<Vector2>{{0, 0}, {6, 0}}));
}

// The sample count is length times points per unit, rounded, then raised to three if it is lower.
// 4.5 gives 4 and 5.5 gives 6, both being halves that go to the even number; 2.5 gives 2 and is
// raised to 3, as is the negative product of 3 and -1.
TEST(SvgParser, CurvesAreSampledByLengthHalvesToEvenAndAtLeastThree) {
    struct Case {
        float length;
        float pointsPerUnit;
        // Counts the move's point too. It stands in for the dropped first sample, so the total
        // equals the number of samples.
        std::size_t points;
    };
    // The curve runs straight along x, so its length is its end's x.
    const Case cases[] = {{0.2f, 10, 3}, {2.5f, 1, 3}, {4.5f, 1, 4}, {5.5f, 1, 6}, {2, 5, 10}, {3, -1, 3}};
    for (const Case& c : cases) {
        const float l = c.length;
        // The control points lie at one and two thirds of the way, which keeps the curve straight.
        // std::to_string writes six decimals, so the end point is compared below with a tolerance
        // instead of exactly.
        const std::string d =
            "M0 0 C" + std::to_string(l / 3) + " 0 " + std::to_string(2 * l / 3) + " 0 " + std::to_string(l) + " 0";
        const std::vector<Vector2> points = PathPoints(d, c.pointsPerUnit);
        // The curve's first sample repeats the move's point and is dropped.
        EXPECT_EQ(points.size(), c.points) << "length " << l << " at " << c.pointsPerUnit;
        // Calling back() on an empty vector is undefined, so the test has to stop here if there
        // are no points.
        ASSERT_FALSE(points.empty());
        EXPECT_NEAR(points.back().x, l, 1e-4);
    }
}

// Positions are scaled by 2 and flipped, while sizes and radii keep the document's own numbers:
// the circle at (10, 20) moves to (20, -40) but its radius stays 3.
TEST(SvgParser, RectanglesCirclesAndEllipses) {
    const SvgData data = SvgParser::Parse(
        Document(R"(<defs><clipPath id="clip"><rect width="1" height="1"/></clipPath></defs>)"
                 R"(<rect width="4" height="6"/>)"
                 R"x(<rect id="r" x="1" y="2" width="3" height="5" transform="translate(2 2) rotate(-45.5 1 1)"/>)x"
                 R"x(<rect x="1" y="1" width="1" height="1" transform="scale(2)"/>)x"
                 R"(<circle r="3" cx="10" cy="20"/><ellipse rx="1" ry="2" cx="-3" cy="4"/>)"),
        1, 2);
    // The document has four rectangles; the one inside the clip path is not reported.
    ASSERT_EQ(data.Rects.size(), 3u);
    EXPECT_EQ(data.Rects[0].Position, Vector2(0, 0));
    EXPECT_EQ(data.Rects[0].Size, Vector2(4, 6));
    EXPECT_EQ(data.Rects[1].Id, "r");
    // The translate part of the transform does not move the rectangle: (1, 2) gives (2, -4) from
    // scaling and flipping alone. Only the angle of the rotate part shows up, in Rotation.
    EXPECT_EQ(data.Rects[1].Position, Vector2(2, -4));
    EXPECT_EQ(data.Rects[1].Size, Vector2(3, 5));
    EXPECT_FLOAT_EQ(data.Rects[1].Rotation, -45.5f);
    EXPECT_FLOAT_EQ(data.Rects[2].Rotation, 0);
    ASSERT_EQ(data.Circles.size(), 1u);
    EXPECT_EQ(data.Circles[0].Position, Vector2(20, -40));
    EXPECT_FLOAT_EQ(data.Circles[0].Radius, 3);
    ASSERT_EQ(data.Ellipses.size(), 1u);
    EXPECT_EQ(data.Ellipses[0].Position, Vector2(-6, -8));
    EXPECT_FLOAT_EQ(data.Ellipses[0].RadiusX, 1);
    EXPECT_FLOAT_EQ(data.Ellipses[0].RadiusY, 2);
}

// Two results without a fill are kept apart: "none" and an empty value give transparent black with
// no warning, whereas text that cannot be read gives opaque black and exactly one warning.
TEST(SvgParser, FillColoursInEveryForm) {
    struct Case {
        const char* fill;
        bool hasFill;
        const char* html;
    };
    const Case cases[] = {
        {"#ff0000", true, "FF0000FF"},
        {"#0F08", true, "00FF0088"},
        {"Blue", true, "0000FFFF"},
        {"rgb(10, 20, 30)", true, "0A141EFF"},
        {"rgba(255,0,0,0.3)", true, "FF00004C"},
        {"rgba(255,0,0,0.5)", true, "FF000080"},
        {"rgba(255,0,0,0.1)", true, "FF00001A"},
        {"none", false, "00000000"},
        {"", false, "00000000"},
        {"#12", false, "000000FF"},
        {"rgb(1,2)", false, "000000FF"},
        {"rgba(1,2,3,x)", false, "000000FF"},
    };
    for (const Case& c : cases) {
        // The capture is cleared for each case, so that the count below holds only this case's
        // warnings.
        engine::Console::StartCapture();
        engine::Console::ClearCaptured();
        const SvgData data =
            SvgParser::Parse(Document(std::string(R"(<circle r="1" cx="0" cy="0" fill=")") + c.fill + "\"/>"), 1, 1);
        const auto warnings = engine::Console::Captured(engine::LogChannel::Warning);
        engine::Console::StopCapture();
        ASSERT_EQ(data.Circles.size(), 1u);
        EXPECT_EQ(data.Circles[0].HasFill, c.hasFill) << c.fill;
        EXPECT_EQ(data.Circles[0].HTMLFillColor, c.html) << c.fill;
        const bool unreadable = !c.hasFill && std::string(c.fill) != "none" && *c.fill != '\0';
        ASSERT_EQ(warnings.size(), unreadable ? 1u : 0u) << c.fill;
        if (unreadable) {
            EXPECT_EQ(warnings[0], std::string("Color string: '") + c.fill + "' could not be parsed. Returning black.");
        }
    }
    // The alpha is rounded to a byte with halves to even: 0.3 gives 76, 0.5 gives 128, 0.1 gives 26.
    const SvgData alpha = SvgParser::Parse(Document(R"x(<circle r="1" cx="0" cy="0" fill="rgba(0,0,0,0.3)"/>)x"), 1, 1);
    // The colour's float alpha comes from the rounded byte, about 0.298, and not from the 0.3 in
    // the text.
    EXPECT_FLOAT_EQ(alpha.Circles[0].FillColor.a, 76.0f / 255.0f);
}

// A stroke attribute without a width counts as 1 wide, but a stroke inside a style needs its own
// stroke-width or there is no stroke at all. A width of zero also means no stroke. Within a style
// the order of the entries does not matter, and a px suffix is accepted.
TEST(SvgParser, StrokeFromAttributesOrStyle) {
    struct Case {
        const char* attributes;
        bool hasStroke;
        float width;
    };
    const Case cases[] = {
        {R"(stroke="none")", false, 0},
        {R"(fill="#fff")", false, 0},
        {R"(stroke="#000")", true, 1},
        {R"(stroke="#000" stroke-width="2.5")", true, 2.5f},
        {R"(stroke="#000" stroke-width="0")", false, 0},
        {R"(style="fill:#fff;stroke:#000")", false, 0},
        {R"(style="fill:#fff;stroke:#000;stroke-width:3px")", true, 3},
        {R"(style="stroke-width:4;stroke:#000")", true, 4},
    };
    for (const Case& c : cases) {
        const SvgData data = SvgParser::Parse(
            Document(std::string(R"(<ellipse rx="1" ry="1" cx="0" cy="0" )") + c.attributes + "/>"), 1, 1);
        ASSERT_EQ(data.Ellipses.size(), 1u);
        EXPECT_EQ(data.Ellipses[0].HasStroke, c.hasStroke) << c.attributes;
        EXPECT_FLOAT_EQ(data.Ellipses[0].StrokeWidth, c.width) << c.attributes;
    }
    const SvgData styled =
        SvgParser::Parse(Document(R"(<path d="M0 0" style="fill:#00ff00;stroke:#0000ff;stroke-width:1"/>)"), 1, 1);
    EXPECT_EQ(styled.Paths[0].HTMLFillColor, "00FF00FF");
    EXPECT_EQ(styled.Paths[0].StrokeColor, engine::Color(0, 0, 1, 1));
}

// An element is named by its id if it has one, otherwise by its position counted from 1, so the
// second path is "<path> #2". The number 1e39 is refused because it lies beyond the range of a
// float.
TEST(SvgParser, MalformedDocumentsNameTheElementAndTheText) {
    struct Case {
        std::string svg;
        // Each part must occur somewhere in the message; their order and the text between them are
        // not checked.
        std::vector<std::string> inMessage;
    };
    const Case cases[] = {
        {"<svg height=\"1\"/>", {"<svg>", "\"width\""}},
        {"<svg width=\"1px\" height=\"1\"/>", {"<svg>", "\"1px\""}},
        {Document(R"(<path id="a"/>)"), {"<path id=\"a\">", "\"d\""}},
        {Document(R"(<path d="M0 0"/><path d="  12 3 "/>)"), {"<path> #2", "no command", "12 3"}},
        {Document(R"(<path d="C 1 2 3 4 5 6"/>)"), {"<path> #1", "\"C\" before any point"}},
        {Document(R"(<path d="H 4"/>)"), {"\"H\" before any point"}},
        {Document(R"(<path d="V 4 L 1 1"/>)"), {"\"V\" before any point"}},
        {Document(R"(<path d="M 1"/>)"), {"\"M\" needs 2", "Command: M, Arguments: 1"}},
        {Document(R"(<path d="M 0 0 C 1 2 3"/>)"), {"\"C\" needs 6"}},
        {Document(R"(<path d="M 0 0 L 1 2..5"/>)"), {"<path> #1", "L 1 2..5", "\"2..5\""}},
        {Document(R"(<rect width="1e39" height="1"/>)"), {"<rect> #1", "\"1e39\""}},
        {Document(R"(<path d=" , "/>)"), {"<path> #1", "no command"}},
        {Document(R"(<rect id="r" width="2"/>)"), {"<rect id=\"r\">", "\"height\""}},
        {Document(R"(<rect width="2" height="x"/>)"), {"<rect> #1", "\"height\"", "\"x\""}},
        {Document(R"(<circle r="1" cx="0"/>)"), {"<circle> #1", "\"cy\""}},
        {Document(R"(<ellipse rx="1" ry="1" cx="a" cy="0"/>)"), {"<ellipse> #1", "\"a\""}},
        {Document(R"(<path d="M0 0"></svg>)"), {"broken XML"}},
        {"", {"broken XML"}},
        {Document(R"(<path id="big" d="M 0 0 C 0 0 70000 0 70000 0"/>)"), {"<path id=\"big\">", "65536"}},
    };
    for (const Case& c : cases) {
        try {
            SvgParser::Parse(c.svg, 1, 1);
            // Reached only when Parse returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error for " << c.svg;
        } catch (const SvgParseError& error) {
            for (const std::string& part : c.inMessage) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                    << "\"" << part << "\" not in: " << error.what();
            }
        }
    }
}

// The move gives one point and the loop adds MaxPathPoints - 1 more. Each x differs from the one
// before, since equal neighbours would collapse and the count would fall short. One further point
// must throw, and so must a points-per-unit that is not a number, even when there is nothing to
// sample.
TEST(SvgParser, APathMayHoldExactlyTheMostPoints) {
    std::string d = "M0 0";
    for (std::size_t i = 1; i < SvgParser::MaxPathPoints; ++i) d += " L" + std::to_string(i) + " 0";
    EXPECT_EQ(PathPoints(d).size(), SvgParser::MaxPathPoints);
    EXPECT_THROW(PathPoints(d + " L-1 0"), SvgParseError);
    EXPECT_THROW(SvgParser::Parse(Document(""), std::numeric_limits<float>::quiet_NaN(), 1), SvgParseError);
}

// Entity references stay as literal text, so the id reads "&outside;" and no file content gets
// into it. The fill stays "&inner;", which is no colour, hence no fill although the entity is
// declared as one.
TEST(SvgParser, ADocumentTypeDeclarationIsNeverExpanded) {
    const std::string svg = R"(<?xml version="1.0"?>
<!DOCTYPE svg [ <!ENTITY outside SYSTEM "file:///etc/hostname"> <!ENTITY inner "#ff0000"> ]>
<svg width="1" height="1"><circle id="&outside;" r="1" cx="0" cy="0" fill="&inner;"/></svg>)";
    engine::Console::StartCapture();
    const SvgData data = SvgParser::Parse(svg, 1, 1);
    engine::Console::StopCapture();
    ASSERT_EQ(data.Circles.size(), 1u);
    EXPECT_EQ(data.Circles[0].Id, "&outside;");
    EXPECT_FALSE(data.Circles[0].HasFill);
}

}  // namespace
