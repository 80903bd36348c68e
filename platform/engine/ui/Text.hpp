#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontAsset.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine {

// UI text: a string with optional rich-text tags, laid out in its rectangle with the font's metrics. Links
// (<link="id">text</link>) can be hit-tested under a screen point. With enableAutoSizing the font size is
// the largest in [fontSizeMin, fontSizeMax] that fits.
class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
public:
    Text();
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    const std::shared_ptr<FontAsset>& font() const { return font_; }
    void SetFont(std::shared_ptr<FontAsset> font);
    const std::shared_ptr<Material>& fontSharedMaterial() const { return fontMaterial_; }
    void SetFontSharedMaterial(std::shared_ptr<Material> m) { fontMaterial_ = std::move(m); }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool on);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMin(float size);
    void SetFontSizeMax(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool enableWordWrapping() const { return wrap_; }
    void SetEnableWordWrapping(bool on);
    bool richText() const { return rich_; }
    void SetRichText(bool on);

    // The text without tags, the links, and the layout (updated on demand).
    const std::string& GetParsedText() const;
    const std::vector<TextLinkInfo>& linkInfo() const;
    int linkCount() const { return static_cast<int>(linkInfo().size()); }
    const TextLayout::Result& layout() const;
    // The size in use (the fitted size with auto-sizing).
    float fontSizeUsed() const;
    bool isTextOverflowing() const { return layout().overflowing; }
    // Recomputes the layout now.
    void ForceMeshUpdate();

    // The index of the link under a screen point seen through `camera` (null: screen-space canvas), or -1.
    int FindIntersectingLink(Vector2 screen, const Camera* camera = nullptr) const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void AppendDrawCommands(DrawList& list, const UiDrawContext& context) const override;

private:
    void Update() const;

    std::string text_;
    std::shared_ptr<FontAsset> font_;
    std::shared_ptr<Material> fontMaterial_;
    float fontSize_ = 36.0f;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool rich_ = true;

    mutable bool parsedDirty_ = true;
    mutable bool layoutDirty_ = true;
    mutable Rect layoutRect_;
    mutable std::string visible_;
    mutable std::vector<TextLinkInfo> links_;
    mutable TextLayout::Result layout_;
    mutable float sizeUsed_ = 36.0f;
};

}  // namespace engine
