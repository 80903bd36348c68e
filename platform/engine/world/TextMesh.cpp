/*
 * Parses text lazily: SetText only marks it dirty, and the getters refresh the cached result
 * through Parse.
 */
#include "engine/world/TextMesh.hpp"

namespace engine {

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

void TextMesh::Parse() const {
    // richText is a plain field, so only this comparison notices a change.
    if (!dirty_ && parsedRich_ == richText) return;
    TextLayout::Parse(text_, richText, visible_, links_);
    parsedRich_ = richText;
    dirty_ = false;
}

const std::string& TextMesh::GetParsedText() const {
    Parse();
    return visible_;
}

const std::vector<TextLinkInfo>& TextMesh::linkInfo() const {
    Parse();
    return links_;
}

}  // namespace engine
