#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace corvane {

class UiElement;

// Helpers over the elements of an object's children.
class UiElementExtension {
public:
    // The element of every direct child object of `parent` that has one, in child order.
    static std::vector<UiElement*> GetTopLevelChildren(const engine::Transform& parent);

private:
    static std::vector<UiElement*>& ChildBuffer();
};

}  // namespace corvane
