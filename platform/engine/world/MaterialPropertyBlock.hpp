/*
 * Collects property values by name or id in a PropertySet of its own, with the same forwarding to
 * Shader::PropertyToID as Material but no shader name. The usual path is to fill a block, hand it
 * to a renderer and then clear and refill it for the next one.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/world/PropertySet.hpp"

namespace engine {

// Per-renderer overrides of material properties (a renderer copies the block it is given).
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view n, Color c) { props_.SetColor(Shader::PropertyToID(n), c); }
    void SetColor(int id, Color c) { props_.SetColor(id, c); }
    Color GetColor(std::string_view n) const { return props_.GetColor(Shader::PropertyToID(n)); }
    Color GetColor(int id) const { return props_.GetColor(id); }
    void SetFloat(std::string_view n, float v) { props_.SetFloat(Shader::PropertyToID(n), v); }
    float GetFloat(std::string_view n) const { return props_.GetFloat(Shader::PropertyToID(n)); }
    void SetVector(std::string_view n, Vector4 v) { props_.SetVector(Shader::PropertyToID(n), v); }
    Vector4 GetVector(std::string_view n) const { return props_.GetVector(Shader::PropertyToID(n)); }
    void SetTexture(std::string_view n, std::shared_ptr<Texture2D> t) {
        props_.SetTexture(Shader::PropertyToID(n), std::move(t));
    }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { props_.SetTexture(id, std::move(t)); }
    std::shared_ptr<Texture2D> GetTexture(std::string_view n) const {
        return props_.GetTexture(Shader::PropertyToID(n));
    }
    bool HasProperty(std::string_view n) const { return props_.Has(Shader::PropertyToID(n)); }
    bool HasProperty(int id) const { return props_.Has(id); }
    bool isEmpty() const { return props_.isEmpty(); }
    // Because a renderer keeps its own copy, clearing or changing the block afterwards does not
    // alter what was handed over; the block has to be given again for that.
    void Clear() { props_.Clear(); }
    // Room for that many properties (see PropertySet::Reserve).
    void Reserve(std::size_t count) { props_.Reserve(count); }

    // Refers to the block's own storage, so it follows later changes and ends with the block.
    const PropertySet& properties() const { return props_; }

private:
    PropertySet props_;
};

}  // namespace engine
