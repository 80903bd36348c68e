// svgread FILE.svg [--points-per-unit N] [--scaling S]
// Reads an SVG document with the game's SVG reader and prints its size and one line per shape, or the reader's
// message and exit code 1 when the document cannot be read.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/ColorUtility.hpp"
#include "puzzle/svg/SvgParser.hpp"

namespace {

// Documents above this size are refused rather than read into memory.
constexpr std::streamoff kMaxFileBytes = 64 * 1024 * 1024;

// Returns the exit code for bad arguments, so callers can print and leave in one statement.
int Usage() {
    std::cerr << "usage: svgread FILE.svg [--points-per-unit N] [--scaling S]\n";
    return 2;
}

// Uses the SVG reader's own number parsing, so the options follow the same number syntax as that
// function.
bool ReadNumber(std::string_view text, float& value) { return corvane::SvgParser::TryParseFloat(text, value); }

// Each part starts with a space, so the result can be appended straight to a shape's line. The id
// is left out when empty and the width appears only with a stroke. Fill is printed as its stored
// text, the stroke as RGBA hex digits.
std::string Style(const corvane::SvgShape& shape) {
    std::ostringstream out;
    if (!shape.Id.empty()) out << " id=" << shape.Id;
    out << " fill=" << (shape.HasFill ? shape.HTMLFillColor : "none");
    if (shape.HasStroke) {
        out << " stroke=" << engine::ColorUtility::ToHtmlStringRGBA(shape.StrokeColor)
            << " width=" << shape.StrokeWidth;
    } else {
        out << " stroke=none";
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    float pointsPerUnit = 1;
    float scaling = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--points-per-unit" || arg == "--scaling") {
            if (i + 1 >= argc) return Usage();
            // Picks the variable the next argument is read into; when an option is repeated, the
            // later value wins.
            float& target = arg == "--scaling" ? scaling : pointsPerUnit;
            // The increment moves i on to the value, so the message below quotes argv[i] as the
            // bad text while arg still holds the option's name.
            if (!ReadNumber(argv[++i], target)) {
                std::cerr << "svgread: " << arg << " takes a number, not \"" << argv[i] << "\"\n";
                return 2;
            }
        } else if (arg == "-h" || arg == "--help") {
            // The returned 2 is dropped here because asking for help counts as success.
            Usage();
            return 0;
        } else if (file.empty() && !arg.starts_with("--")) {
            // Only the first argument that doesn't start with "--" is taken as the file; a second
            // one, or an unknown option, ends in the usage message.
            file = arg;
        } else {
            return Usage();
        }
    }
    if (file.empty()) return Usage();

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "svgread: cannot open " << file << "\n";
        return 1;
    }
    in.seekg(0, std::ios::end);
    // The position at the end of a binary stream is the file's size in bytes.
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must be stopped before the cast below turns it into a huge
    // size. The limit itself is allowed: 67108864 bytes pass, one more does not.
    if (size < 0 || size > kMaxFileBytes) {
        std::cerr << "svgread: " << file << " is larger than " << kMaxFileBytes << " bytes\n";
        return 1;
    }
    // Back to the start, as the read below would otherwise begin at the end and get nothing.
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);

    try {
        // Parsing finishes before the first line is printed, so a document that fails to parse
        // leaves standard output empty.
        const corvane::SvgData data = corvane::SvgParser::Parse(text, pointsPerUnit, scaling);
        std::cout << "width " << data.Width << "\nheight " << data.Height << "\n";
        // Shapes are printed grouped by kind, so the output does not show how different kinds were
        // interleaved in the document.
        for (const auto& path : data.Paths) {
            std::cout << "path points=" << path.Points.size() << (path.IsClosed ? " closed" : " open") << Style(path)
                      << "\n";
        }
        for (const auto& rect : data.Rects) {
            std::cout << "rect x=" << rect.Position.x << " y=" << rect.Position.y << " width=" << rect.Size.x
                      << " height=" << rect.Size.y << " rotation=" << rect.Rotation << Style(rect) << "\n";
        }
        for (const auto& circle : data.Circles) {
            std::cout << "circle x=" << circle.Position.x << " y=" << circle.Position.y << " r=" << circle.Radius
                      << Style(circle) << "\n";
        }
        for (const auto& ellipse : data.Ellipses) {
            std::cout << "ellipse x=" << ellipse.Position.x << " y=" << ellipse.Position.y << " rx=" << ellipse.RadiusX
                      << " ry=" << ellipse.RadiusY << Style(ellipse) << "\n";
        }
    } catch (const corvane::SvgParseError& error) {
        std::cerr << "svgread: " << file << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
