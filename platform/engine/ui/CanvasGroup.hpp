#pragma once

#include "engine/Behaviour.hpp"

namespace engine {

class GameObject;

// Fades, locks and lets input through a whole subtree of UI: alpha multiplies the graphics' alpha;
// interactable=false locks the widgets below; blocksRaycasts=false lets pointers pass through the graphics
// below. ignoreParentGroups stops the effect of groups above.
class CanvasGroup : public Cloneable<CanvasGroup, Behaviour> {
public:
    static constexpr Kind kKind = Kind::CanvasGroup;
    CanvasGroup() { MarkKind(kKind); }

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on `object` and above allow.
    static bool IsInteractableInHierarchy(const GameObject& object);
    static bool BlocksRaycastsInHierarchy(const GameObject& object);
    static float AlphaInHierarchy(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
