#pragma once

#include <string>
#include <utility>

#include "engine/Component.hpp"

namespace engine {

// A text file loaded as an asset (a text table, a JSON document).
class TextAsset : public Cloneable<TextAsset, Component> {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
