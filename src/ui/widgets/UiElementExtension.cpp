/*
 * Collects the elements of an object's direct children in a buffer shared by all calls and hands
 * out a copy.
 */
#include "ui/widgets/UiElementExtension.hpp"

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

std::vector<UiElement*>& UiElementExtension::ChildBuffer() {
    static std::vector<UiElement*> buffer = [] {
        // Swapping with an empty vector also gives up the capacity, which clear() would keep.
        engine::StaticReset::Register("UiElementExtension", [] { std::vector<UiElement*>().swap(ChildBuffer()); });
        return std::vector<UiElement*>();
    }();
    return buffer;
}

std::vector<UiElement*> UiElementExtension::GetTopLevelChildren(const engine::Transform& parent) {
    std::vector<UiElement*>& buffer = ChildBuffer();
    for (int i = 0; i < parent.childCount(); ++i)
        if (UiElement* element = parent.GetChild(i)->gameObject().GetComponent<UiElement>()) buffer.push_back(element);
    // The result has to be a copy: UiElement::IsEnabled() notifies children while iterating it,
    // and a nested call would refill the shared buffer.
    std::vector<UiElement*> children = buffer;
    buffer.clear();
    return children;
}

}  // namespace corvane
