#include "puzzle/svg/SvgParser.hpp"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ColorUtility.hpp"
#include "engine/Console.hpp"
#include "puzzle/svg/SvgBSpline.hpp"
#include "puzzle/svg/SvgCommand.hpp"
#include "puzzle/svg/SvgRegex.hpp"

namespace corvane {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the whole text against [sign] digits [. digits] [e [sign] digits] (digits on at least one side of the
// point) and returns it without blanks and without a leading '+', or an empty view when it does not match.
std::string_view NumberBody(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return {};
    }
    if (i != text.size()) return {};
    if (text.front() == '+') text.remove_prefix(1);
    return text;
}

bool TryParseInt(std::string_view text, int& value) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string Quoted(std::string_view text) {
    // Long texts are cut so that a message stays one readable line.
    constexpr std::size_t kLimit = 80;
    std::string out = "\"";
    out += text.size() > kLimit ? std::string(text.substr(0, kLimit)) + "..." : std::string(text);
    out += '"';
    return out;
}

// "<path id="outline">" or "<rect> #3": how errors name the element they come from.
std::string ElementLabel(const pugi::xml_node& element, std::size_t index) {
    std::string label = "<" + std::string(element.name());
    const pugi::xml_attribute id = element.attribute("id");
    if (id) return label + " id=\"" + id.value() + "\">";
    return label + "> #" + std::to_string(index + 1);
}

std::string_view RequiredAttribute(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) throw SvgParseError(std::string("missing attribute \"") + name + "\"");
    return attribute.value();
}

float NumberAttribute(const pugi::xml_node& element, const char* name, const char* fallback = nullptr) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute && fallback != nullptr) return SvgParser::ParseFloat(fallback);
    const std::string_view text = RequiredAttribute(element, name);
    try {
        return SvgParser::ParseFloat(text);
    } catch (const SvgParseError& error) {
        throw SvgParseError(std::string("attribute \"") + name + "\": " + error.what());
    }
}

// The root's width or height: a percentage counts as 100.
float RootSize(const pugi::xml_node& root, const char* name) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) throw SvgParseError(std::string("<") + root.name() + "> has no \"" + name + "\" attribute");
    const std::string_view text = attribute.value();
    if (text.find('%') != std::string_view::npos) return 100;
    try {
        return SvgParser::ParseFloat(text);
    } catch (const SvgParseError& error) {
        throw SvgParseError(std::string("<") + root.name() + "> attribute \"" + name + "\": " + error.what());
    }
}

// Every element of the tag, in document order, with its index among them.
template <typename Read>
void ForEachElement(const pugi::xml_document& document, const char* tag, Read read) {
    std::size_t index = 0;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == tag) {
            try {
                read(node);
            } catch (const SvgParseError& error) {
                throw SvgParseError(ElementLabel(node, index) + ": " + error.what());
            }
            ++index;
        }
        // Depth first, in document order, without recursion (deep documents cannot overflow the stack).
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        if (node) node = node.next_sibling();
    }
}

std::size_t MinArguments(char command) {
    switch (command) {
    case 'M':
    case 'L': return 2;
    case 'H':
    case 'V': return 1;
    case 'C': return 6;
    default: return 0;
    }
}

}  // namespace

bool SvgParser::TryParseFloat(std::string_view text, float& value) {
    value = 0;
    const std::string_view body = NumberBody(text);
    if (body.empty()) return false;
    const char* end = body.data() + body.size();
    float parsed = 0;
    auto result = std::from_chars(body.data(), end, parsed);
    if (result.ptr != end) return false;
    if (result.ec == std::errc()) {
        if (!std::isfinite(parsed)) return false;
        value = parsed;
        return true;
    }
    if (result.ec != std::errc::result_out_of_range) return false;
    // Out of the float range: too large is no number, too small is (nearly) zero.
    double wide = 0;
    auto wideResult = std::from_chars(body.data(), end, wide);
    if (wideResult.ec == std::errc()) {
        if (!(std::fabs(wide) <= std::numeric_limits<float>::max())) return false;
        value = static_cast<float>(wide);
        return true;
    }
    // Beyond even the double range: the exponent's sign tells which way.
    const std::size_t e = body.find_first_of("eE");
    if (e == std::string_view::npos || e + 1 >= body.size() || body[e + 1] != '-') return false;
    value = 0;
    return true;
}

float SvgParser::ParseFloat(std::string_view text) {
    float value = 0;
    if (!TryParseFloat(text, value)) throw SvgParseError("not a number: " + Quoted(text));
    return value;
}

SvgData SvgParser::Parse(std::string_view svg, float pointsPerUnit, float scaling) {
    if (!std::isfinite(pointsPerUnit) || !std::isfinite(scaling)) {
        throw SvgParseError("points per unit and scaling must be finite numbers");
    }
    pugi::xml_document document;
    // Plain elements, attributes and the five predefined escapes: the document type declaration is skipped,
    // so no entity of it is expanded and nothing outside the text is read.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        throw SvgParseError("broken XML at offset " + std::to_string(parsed.offset) + ": " + parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) throw SvgParseError("the document has no root element");

    SvgData data;
    data.Width = RootSize(root, "width");
    data.Height = RootSize(root, "height");

    ForEachElement(document, "path", [&](const pugi::xml_node& element) {
        const std::string_view d = RequiredAttribute(element, "d");
        SvgPath path = GeneratePath(d, pointsPerUnit, scaling);
        ReadShapeData(path, element);
        data.Paths.push_back(std::move(path));
    });

    static const SvgRegex rotation(R"((?<=rotate\()[-+]?[0-9]*\.?[0-9]+)");
    ForEachElement(document, "rect", [&](const pugi::xml_node& element) {
        if (std::string_view(element.parent().name()) == "clipPath") return;
        SvgRect rect;
        const float x = NumberAttribute(element, "x", "0");
        const float y = NumberAttribute(element, "y", "0");
        const float width = NumberAttribute(element, "width");
        const float height = NumberAttribute(element, "height");
        rect.Position = Vector2(x * scaling, -y * scaling);
        rect.Size = Vector2(width, height);
        if (const pugi::xml_attribute transform = element.attribute("transform")) {
            const auto angle = rotation.Match(transform.value());
            float value = 0;
            if (angle && TryParseFloat(*angle, value)) rect.Rotation = value;
        }
        ReadShapeData(rect, element);
        data.Rects.push_back(std::move(rect));
    });

    ForEachElement(document, "circle", [&](const pugi::xml_node& element) {
        SvgCircle circle;
        const float r = NumberAttribute(element, "r");
        const float cx = NumberAttribute(element, "cx");
        const float cy = NumberAttribute(element, "cy");
        circle.Position = Vector2(cx * scaling, -cy * scaling);
        circle.Radius = r;
        ReadShapeData(circle, element);
        data.Circles.push_back(std::move(circle));
    });

    ForEachElement(document, "ellipse", [&](const pugi::xml_node& element) {
        SvgEllipse ellipse;
        const float rx = NumberAttribute(element, "rx");
        const float ry = NumberAttribute(element, "ry");
        const float cx = NumberAttribute(element, "cx");
        const float cy = NumberAttribute(element, "cy");
        ellipse.Position = Vector2(cx * scaling, -cy * scaling);
        ellipse.RadiusX = rx;
        ellipse.RadiusY = ry;
        ReadShapeData(ellipse, element);
        data.Ellipses.push_back(std::move(ellipse));
    });
    return data;
}

SvgPath SvgParser::GeneratePath(std::string_view d, float pointsPerUnit, float scaling) {
    static const SvgRegex commandStarts("(?=[A-Za-z])");
    thread_local std::vector<std::string_view> pieces;
    commandStarts.Split(d, pieces);

    std::vector<SvgCommand> commands;
    for (std::string_view piece : pieces) {
        // Blanks and commas between commands belong to no command.
        const std::size_t start = piece.find_first_not_of(" \t\n\r\f\v,");
        if (start == std::string_view::npos) continue;
        if (start > 0 || !std::isalpha(static_cast<unsigned char>(piece.front()))) {
            // Only the text before the first letter can start with something else.
            throw SvgParseError("\"d\" holds no command before " + Quoted(piece));
        }
        try {
            commands.push_back(SvgCommand::Parse(piece));
        } catch (const SvgParseError& error) {
            throw SvgParseError(std::string("in \"d\" command ") + Quoted(piece) + ": " + error.what());
        }
    }
    if (commands.empty()) throw SvgParseError("\"d\" holds no command: " + Quoted(d));

    // Of a run of "V" (or "H") commands only the last one counts.
    std::vector<SvgCommand> kept;
    kept.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const char letter = commands[i].Command();
        const bool collapses =
            (letter == 'V' || letter == 'H') && i + 1 < commands.size() && commands[i + 1].Command() == letter;
        if (!collapses) kept.push_back(std::move(commands[i]));
    }

    SvgPath path;
    std::vector<Vector2>& points = path.Points;
    auto add = [&](Vector2 point) {
        if (points.size() >= MaxPathPoints) {
            throw SvgParseError("more than " + std::to_string(MaxPathPoints) + " points");
        }
        points.push_back(point);
    };
    thread_local std::vector<Vector3> samples;
    for (const SvgCommand& command : kept) {
        const char letter = command.Command();
        const std::vector<float>& a = command.Arguments();
        if (a.size() < MinArguments(letter)) {
            throw SvgParseError("\"" + std::string(1, letter) + "\" needs " + std::to_string(MinArguments(letter)) +
                                " numbers: " + Quoted(command.ToString()));
        }
        if ((letter == 'H' || letter == 'V' || letter == 'C') && points.empty()) {
            throw SvgParseError("\"" + std::string(1, letter) + "\" before any point: " + Quoted(command.ToString()));
        }
        switch (letter) {
        case 'M':
        case 'L': add(Vector2(a[0], a[1])); break;
        case 'H': add(Vector2(a[0], points.back().y)); break;
        case 'V': add(Vector2(points.back().x, a[0])); break;
        case 'C': {
            const Vector2 last = points.back();
            SvgBSpline spline(Vector3(last.x, last.y, 0), Vector3(a[0], a[1], 0), Vector3(a[2], a[3], 0),
                              Vector3(a[4], a[5], 0));
            const float wanted = spline.Length() * pointsPerUnit;
            // Checked as a float first: a huge or infinite length must not reach the integer conversion.
            if (!(wanted <= static_cast<float>(MaxPathPoints))) {
                throw SvgParseError("more than " + std::to_string(MaxPathPoints) + " points in " +
                                    Quoted(command.ToString()));
            }
            const int count = std::max(engine::Mathf::RoundToInt(wanted), 3);
            samples.resize(static_cast<std::size_t>(count));
            spline.EvaluatePositions(samples);
            for (const Vector3& sample : samples) add(Vector2(sample.x, sample.y));
            break;
        }
        case 'Z': path.IsClosed = true; break;
        default:
            // Relative commands and the other curve kinds are not read.
            break;
        }
    }

    for (Vector2& point : points) point = Vector2(point.x * scaling, -point.y * scaling);

    // Drop points that repeat the one before them; the first is compared with the last, so a path that ends
    // where it starts loses its first point.
    if (!points.empty()) {
        constexpr float kMinSquaredDistance = 0.00001f * 0.00001f;
        Vector2 previous = points.back();
        std::size_t write = 0;
        for (std::size_t read = 0; read < points.size(); ++read) {
            const Vector2 point = points[read];
            if ((point - previous).sqrMagnitude() >= kMinSquaredDistance) points[write++] = point;
            previous = point;
        }
        points.resize(write);
    }
    return path;
}

void SvgParser::ReadShapeData(SvgShape& shape, const pugi::xml_node& element) {
    static const SvgRegex fillPattern("(?<=fill:)[^;]*");
    static const SvgRegex strokePattern("(?<=stroke:)[^;]*");
    static const SvgRegex strokeWidthPattern("(?<=stroke-width:)[^px;]*");

    std::string fill;
    std::string stroke;
    std::string strokeWidth;
    if (const pugi::xml_attribute style = element.attribute("style")) {
        const std::string_view text = style.value();
        fill = fillPattern.Match(text).value_or("");
        stroke = strokePattern.Match(text).value_or("");
        strokeWidth = strokeWidthPattern.Match(text).value_or("");
    } else {
        fill = element.attribute("fill").value();
        stroke = element.attribute("stroke").value();
        if (const pugi::xml_attribute width = element.attribute("stroke-width")) {
            strokeWidth = width.value();
        } else {
            strokeWidth = stroke.empty() || stroke.find("none") != std::string::npos ? "0" : "1";
        }
    }
    shape.HasFill = TryParseColor(fill, shape.FillColor);
    shape.HasStroke = TryParseFloat(strokeWidth, shape.StrokeWidth) && shape.StrokeWidth > 0;
    TryParseColor(stroke, shape.StrokeColor);
    shape.Id = element.attribute("id").value();
    shape.HTMLFillColor = engine::ColorUtility::ToHtmlStringRGBA(shape.FillColor);
}

bool SvgParser::TryParseColor(std::string_view text, Color& color) {
    static const SvgRegex rgbaPattern(R"((?<=^rgba\()[^\)]*)");
    static const SvgRegex rgbPattern(R"((?<=^rgb\()[^\)]*)");
    if (text.empty() || text.find("none") != std::string_view::npos) {
        color = Color(0, 0, 0, 0);
        return false;
    }
    auto fail = [&]() {
        engine::Console::LogWarning("Color string: '" + std::string(text) + "' could not be parsed. Returning black.");
        color = Color(0, 0, 0, 1);
        return false;
    };
    const bool hasAlpha = text.find("rgba") != std::string_view::npos;
    if (hasAlpha || text.find("rgb") != std::string_view::npos) {
        const std::string_view inner = (hasAlpha ? rgbaPattern : rgbPattern).Match(text).value_or("");
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = inner.find(',', start);
            parts.push_back(
                inner.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        const std::size_t needed = hasAlpha ? 4 : 3;
        if (parts.size() < needed) return fail();
        int channels[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (!TryParseInt(parts[static_cast<std::size_t>(i)], channels[i])) return fail();
        }
        float alpha = 1;
        if (hasAlpha) {
            float value = 0;
            if (!TryParseFloat(parts[3], value)) return fail();
            // Scaled to a byte, halves to even, and kept to the byte's eight bits.
            double byte = std::fmod(static_cast<double>(std::nearbyint(value * 255.0f)), 256.0);
            if (byte < 0) byte += 256;
            alpha = static_cast<float>(byte) / 255.0f;
        }
        color = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, alpha);
        return true;
    }
    if (engine::ColorUtility::TryParseHtmlString(text, color)) return true;
    return fail();
}

}  // namespace corvane
