/*
 * Finds a material's main colour and texture by trying two property ids in turn; the first one set
 * wins, and a missing colour becomes white.
 */
#include "engine/world/Material.hpp"

namespace engine {

Color Material::color() const {
    if (const auto* e = props_.Find(Shader::ColorId(), PropertySet::Kind::Color)) return e->color;
    if (const auto* e = props_.Find(Shader::BaseColorId(), PropertySet::Kind::Color)) return e->color;
    return Color::white();
}

std::shared_ptr<Texture2D> Material::mainTexture() const {
    if (auto t = props_.GetTexture(Shader::MainTexId())) return t;
    return props_.GetTexture(Shader::BaseMapId());
}

}  // namespace engine
