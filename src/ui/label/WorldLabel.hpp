#pragma once

#include "engine/Object.hpp"
#include "engine/world/TextMesh.hpp"
#include "ui/label/BaseLabel.hpp"

namespace corvane {

// The label placed in the game world, over the world text of its own object. Its font material is the
// world text's renderer material.
class WorldLabel : public engine::Cloneable<WorldLabel, BaseLabel> {
public:
    WorldLabel() = default;
    WorldLabel(const WorldLabel& other) : Cloneable(other) {}

    engine::TextMesh* Label() const;

    std::shared_ptr<engine::FontAsset> GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const;
    std::shared_ptr<engine::Material> GetFontMaterial(const std::shared_ptr<engine::Material>& styleMaterial) const;

    void SetText(std::string_view text) override;
    void UpdateState() override;

protected:
    std::string_view LabelText() const override;
    engine::Color LabelColor() const override;
    void LabelColor(engine::Color value) override;
    std::shared_ptr<engine::FontAsset> LabelFont() const override;
    std::shared_ptr<engine::Material> LabelFontMaterial() const override;

private:
    mutable engine::ObjectRef<engine::TextMesh> _label;
};

}  // namespace corvane
