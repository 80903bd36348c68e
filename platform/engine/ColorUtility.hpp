#pragma once

#include <string>
#include <string_view>

#include "engine/Math.hpp"

namespace engine {

// Colours written as text: "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" (either letter case) or one of the engine's
// colour names ("red", "cyan", "blue", "darkblue", "lightblue", "purple", "yellow", "lime", "fuchsia", "white",
// "silver", "grey", "gray", "black", "orange", "brown", "maroon", "green", "olive", "navy", "teal", "aqua",
// "magenta"; any letter case). Surrounding blanks are ignored.
class ColorUtility {
public:
    // False and the colour untouched when the text is none of these forms.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Eight upper-case hexadecimal digits: red, green, blue, alpha, each clamped and rounded to a byte.
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
