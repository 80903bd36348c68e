#pragma once

#include <string_view>

#include "engine/Math.hpp"
#include "puzzle/svg/SvgData.hpp"
#include "puzzle/svg/SvgParseError.hpp"

namespace pugi {
class xml_node;
}

namespace corvane {

// Reads the shapes of an SVG document into game units: paths become polylines (cubic curves sampled at
// pointsPerUnit points per unit of length), rectangles, circles and ellipses become records; positions are
// scaled and mirrored in y. Only the document's own text is read: no DTD, no entities, no outside files.
class SvgParser {
public:
    // The most points one path may have.
    static constexpr std::size_t MaxPathPoints = 65536;

    // Throws SvgParseError naming the element and the text for a document it cannot read; nothing is
    // returned then.
    static SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling);

    // A number in the invariant form: blanks around it, a leading sign, a decimal point and an exponent
    // allowed. Non-finite values are not numbers. Throws SvgParseError.
    static float ParseFloat(std::string_view text);
    // As ParseFloat; false and the value 0 when the text is no number.
    static bool TryParseFloat(std::string_view text, float& value);

private:
    static SvgPath GeneratePath(std::string_view d, float pointsPerUnit, float scaling);
    static void ReadShapeData(SvgShape& shape, const pugi::xml_node& element);
    static bool TryParseColor(std::string_view text, engine::Color& color);
};

}  // namespace corvane
