#include "services/geometry/SpriteGradient.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Gradient.hpp"
#include "engine/world/Material.hpp"

namespace corvane {

void SpriteGradient::SetGradient(const engine::Gradient& gradient, engine::Material& material) {
    constexpr std::size_t slots = engine::Gradient::MaxKeys;
    auto name = [](const char* stem, std::size_t i) { return std::string(stem) + std::to_string(i); };
    for (std::size_t i = 0; i < slots; ++i) {
        material.SetColor(name("_Color", i), engine::Color(1, 0, 1, 1));
        material.SetFloat(name("_ColorTime", i), -1.0f);
        material.SetFloat(name("_Alpha", i), -1.0f);
        material.SetFloat(name("_AlphaTime", i), -1.0f);
    }
    const std::size_t colors = std::min(slots, gradient.colorKeys().size());
    const std::size_t alphas = std::min(slots, gradient.alphaKeys().size());
    for (std::size_t j = 0; j < colors; ++j) {
        material.SetColor(name("_Color", j), gradient.colorKeys()[j].color);
        material.SetFloat(name("_ColorTime", j), gradient.colorKeys()[j].time);
    }
    for (std::size_t j = 0; j < alphas; ++j) {
        material.SetFloat(name("_Alpha", j), gradient.alphaKeys()[j].alpha);
        material.SetFloat(name("_AlphaTime", j), gradient.alphaKeys()[j].time);
    }
    material.SetInt("_Colors", static_cast<int>(colors));
    material.SetInt("_Alphas", static_cast<int>(alphas));
}

}  // namespace corvane
