/*
 * Keeps a string with its font settings and derives the visible text, links, size in use and
 * character boxes from them on demand. Setters only mark what is stale; the const getters call
 * Update, which parses if needed, compares the rectangle with the last one used, and lays out
 * again when something changed. The derived values are mutable members shared by link hit-testing,
 * measuring and drawing, so code that reads them directly must call Update first.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Text::Text() : font_(FontAsset::Default()) {}

// The derived members and dirty flags keep their defaults, so the copy parses and lays out for
// itself on first use. The font and material are shared with the source.
Text::Text(const Text& other)
    : Cloneable(other),
      text_(other.text_),
      font_(other.font_),
      fontMaterial_(other.fontMaterial_),
      fontSize_(other.fontSize_),
      autoSize_(other.autoSize_),
      fontSizeMin_(other.fontSizeMin_),
      fontSizeMax_(other.fontSizeMax_),
      alignment_(other.alignment_),
      wrap_(other.wrap_),
      rich_(other.rich_) {}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    parsedDirty_ = layoutDirty_ = true;
}

void Text::SetFont(std::shared_ptr<FontAsset> font) {
    // Null selects the default font, because Update and preferredWidth dereference font_.
    font_ = font ? std::move(font) : FontAsset::Default();
    layoutDirty_ = true;
}

void Text::SetFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    layoutDirty_ = true;
}

void Text::SetEnableAutoSizing(bool on) {
    autoSize_ = on;
    layoutDirty_ = true;
}

void Text::SetFontSizeMin(float size) {
    fontSizeMin_ = std::max(0.0f, size);
    layoutDirty_ = true;
}

void Text::SetFontSizeMax(float size) {
    fontSizeMax_ = std::max(0.0f, size);
    layoutDirty_ = true;
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    layoutDirty_ = true;
}

void Text::SetEnableWordWrapping(bool on) {
    wrap_ = on;
    layoutDirty_ = true;
}

void Text::SetRichText(bool on) {
    rich_ = on;
    // The same string parses differently with tags on or off, so the layout alone is not enough to
    // redo.
    parsedDirty_ = layoutDirty_ = true;
}

void Text::Update() const {
    if (parsedDirty_) {
        TextLayout::Parse(text_, rich_, visible_, links_);
        parsedDirty_ = false;
        layoutDirty_ = true;
    }
    // Without an object the text is laid out in an empty Rect, so the getters still work.
    const RectTransform* rt = hasObject() ? rectTransform() : nullptr;
    Rect r = rt ? rt->rect() : Rect();
    // Resizing the RectTransform calls no setter here, so this comparison is what notices it.
    if (r != layoutRect_) layoutDirty_ = true;
    if (!layoutDirty_) return;
    layoutRect_ = r;
    sizeUsed_ = autoSize_ ? TextLayout::FitSize(visible_, *font_, fontSizeMin_, fontSizeMax_, r, wrap_) : fontSize_;
    TextLayout::Layout(visible_, *font_, sizeUsed_, r, wrap_, alignment_, layout_);
    layoutDirty_ = false;
}

const std::string& Text::GetParsedText() const {
    Update();
    return visible_;
}

const std::vector<TextLinkInfo>& Text::linkInfo() const {
    Update();
    return links_;
}

const TextLayout::Result& Text::layout() const {
    Update();
    return layout_;
}

float Text::fontSizeUsed() const {
    Update();
    return sizeUsed_;
}

// Needed when something Update does not compare has changed, such as metrics inside the same font
// asset. The text is parsed again only if it was already marked stale.
void Text::ForceMeshUpdate() {
    layoutDirty_ = true;
    Update();
}

int Text::FindIntersectingLink(Vector2 screen, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return -1;
    Update();
    if (links_.empty()) return -1;
    Vector2 local;
    if (!rt->ScreenPointToLocalPoint(screen, camera, local)) return -1;
    return TextLayout::FindLinkAt(layout_, links_, local);
}

float Text::preferredWidth() const {
    Update();
    // Unwrapped width of the longest line at the size in use.
    static thread_local TextLayout::Result scratch;
    // With auto-sizing the maximum size is measured, not the fitted one, so the result does not
    // depend on the current rectangle. The zero height only affects the overflow flag, which is
    // ignored here.
    TextLayout::Layout(visible_, *font_, autoSize_ ? fontSizeMax_ : fontSize_,
                       Rect(0, 0, std::numeric_limits<float>::max(), 0), false, TextAnchor::UpperLeft, scratch);
    return scratch.width;
}

// Taken from the current layout, so with wrapping on it depends on the rectangle's width at the
// time of the call.
float Text::preferredHeight() const { return layout().height; }

void Text::AppendDrawCommands(DrawList& list, const UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Update();
    if (visible_.empty()) return;
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.camera = static_cast<std::int16_t>(context.cameraIndex);
    c.layer = context.layer;
    c.color = color();
    c.color.a *= context.alpha;
    // The command carries the visible text, size and alignment; the line breaks and boxes in
    // layout_ are not passed on.
    c.text = visible_;
    if (font_) c.font = font_->name;
    c.fontSize = sizeUsed_;
    c.alignment = static_cast<int>(alignment_);
    c.object = &gameObject();
    c.transform = &transform();
    QuadCorners(rt->rect(), context, c);
    list.Add(c);
}

}  // namespace engine
