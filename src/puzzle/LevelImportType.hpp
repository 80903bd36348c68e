#pragma once

namespace corvane {

// The two ways a level's shapes can be described: an SVG document or a pixel-art image.
enum class LevelImportType {
    Svg = 0,
    Bitmap = 1,
};

}  // namespace corvane
