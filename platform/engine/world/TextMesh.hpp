#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontAsset.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/world/Renderer.hpp"

namespace engine {

// Text placed in the world: laid out in a rectangle of `size` world units centred on the object (pivot in
// the middle), seen through the cameras like other renderers.
class TextMesh : public Cloneable<TextMesh, Renderer> {
public:
    TextMesh() : Cloneable(Kind::Text) {}

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    Color color = Color::white();
    float fontSize = 1.0f;  // world units per em
    Vector2 size{10.0f, 2.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool enableWordWrapping = true;
    bool richText = true;
    std::shared_ptr<FontAsset> font = FontAsset::Default();

    const std::string& GetParsedText() const;
    const std::vector<TextLinkInfo>& linkInfo() const;
    Rect localRect() const { return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }

    Bounds localBounds() const override { return Bounds(Vector3::zero(), Vector3(size.x, size.y, 0)); }

private:
    void Parse() const;
    std::string text_;
    mutable bool dirty_ = true;
    mutable bool parsedRich_ = true;
    mutable std::string visible_;
    mutable std::vector<TextLinkInfo> links_;
};

}  // namespace engine
