#pragma once

namespace engine {

// Content that knows its own preferred size (images from their sprite, text from its lines).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace engine
