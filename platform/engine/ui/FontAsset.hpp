#pragma once

#include <memory>
#include <string>

namespace engine {

// A font as the layout sees it: a name and fixed metrics relative to the font size (every glyph advances
// by `advance` em; lines are `lineHeight` em apart). Backends map the name to a real face.
class FontAsset {
public:
    FontAsset() = default;
    explicit FontAsset(std::string name_, float advance_ = 0.5f, float lineHeight_ = 1.2f)
        : name(std::move(name_)), advance(advance_), lineHeight(lineHeight_) {}

    std::string name = "Default";
    float advance = 0.5f;
    float lineHeight = 1.2f;

    static const std::shared_ptr<FontAsset>& Default();
};

} // namespace engine
