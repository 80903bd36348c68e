/*
 * Pairs a shader name with a PropertySet and forwards typed reads and writes to it. Calls that
 * take a name first turn it into an id with Shader::PropertyToID, so a value set by name and one
 * set by its id land in the same entry. Nothing here checks that the shader really has such a
 * property.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/PropertySet.hpp"

namespace engine {

// A shader name and its property values. Renderers share materials; per-renderer values go in a
// MaterialPropertyBlock instead.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

    std::string name;
    const std::string& shaderName() const { return shaderName_; }
    int renderQueue = 2000;

    // "_Color" (or "_BaseColor" when only that one is set).
    Color color() const;
    // Writes "_Color" even when only "_BaseColor" was set. color() tries "_Color" first, so the
    // new value wins while the "_BaseColor" entry stays as it was.
    void SetColor(Color c) { props_.SetColor(Shader::ColorId(), c); }
    std::shared_ptr<Texture2D> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture2D> t) { props_.SetTexture(Shader::MainTexId(), std::move(t)); }

    void SetColor(std::string_view n, Color c) { props_.SetColor(Shader::PropertyToID(n), c); }
    // Takes an id obtained earlier from Shader::PropertyToID, which saves the name lookup for a
    // property that is set often.
    void SetColor(int id, Color c) { props_.SetColor(id, c); }
    Color GetColor(std::string_view n) const { return props_.GetColor(Shader::PropertyToID(n)); }
    Color GetColor(int id) const { return props_.GetColor(id); }
    void SetFloat(std::string_view n, float v) { props_.SetFloat(Shader::PropertyToID(n), v); }
    float GetFloat(std::string_view n) const { return props_.GetFloat(Shader::PropertyToID(n)); }
    void SetInt(std::string_view n, int v) { props_.SetInt(Shader::PropertyToID(n), v); }
    int GetInt(std::string_view n) const { return props_.GetInt(Shader::PropertyToID(n)); }
    void SetVector(std::string_view n, Vector4 v) { props_.SetVector(Shader::PropertyToID(n), v); }
    Vector4 GetVector(std::string_view n) const { return props_.GetVector(Shader::PropertyToID(n)); }
    void SetTexture(std::string_view n, std::shared_ptr<Texture2D> t) {
        props_.SetTexture(Shader::PropertyToID(n), std::move(t));
    }
    std::shared_ptr<Texture2D> GetTexture(std::string_view n) const {
        return props_.GetTexture(Shader::PropertyToID(n));
    }
    void SetTextureOffset(std::string_view n, Vector2 o) { props_.SetTextureOffset(Shader::PropertyToID(n), o); }
    Vector2 GetTextureOffset(std::string_view n) const { return props_.GetTextureOffset(Shader::PropertyToID(n)); }
    bool HasProperty(std::string_view n) const { return props_.Has(Shader::PropertyToID(n)); }

    // A live view, not a snapshot: later Set calls on this material show through the reference,
    // which must not outlive the material.
    const PropertySet& properties() const { return props_; }

private:
    std::string shaderName_ = "Standard";
    PropertySet props_;
};

}  // namespace engine
