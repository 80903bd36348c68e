#pragma once

namespace engine {
class Gradient;
class Material;
}  // namespace engine

namespace corvane {

// Writes a colour gradient into the properties of a gradient shader's material: eight colour slots
// ("_Color0".."_Color7" with "_ColorTime0".."_ColorTime7") and eight alpha slots ("_Alpha0".. with
// "_AlphaTime0"..), then the counts "_Colors" and "_Alphas". Unused slots hold magenta and time -1. At most
// eight keys of each kind are read.
class SpriteGradient {
public:
    static void SetGradient(const engine::Gradient& gradient, engine::Material& material);
};

}  // namespace corvane
