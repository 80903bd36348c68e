#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/ui/RectOffset.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace engine {

class RectTransform;

// Base of the components that place their children. Enabled groups are applied by
// Canvas::ForceUpdateCanvases (every rendered frame), outer groups first, and by LayoutRebuilder on demand.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // The size the group wants for its children (padding included).
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;

    RectTransform* rectTransform() const;
    // Children that take part: active, with a rect transform, not ignoring layout.
    void CollectChildren(std::vector<RectTransform*>& out) const;

    static constexpr Kind kKind = Kind::LayoutGroup;

    static void ApplyAll();
    static const std::vector<LayoutGroup*>& enabledGroups();

protected:
    LayoutGroup() { MarkKind(kKind); }
    LayoutGroup(const LayoutGroup& other)
        : Behaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
