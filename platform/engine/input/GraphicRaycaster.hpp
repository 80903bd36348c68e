#pragma once

#include "engine/input/BaseRaycaster.hpp"

namespace engine {

class Canvas;
class Transform;

// Hits the graphics of the canvas on its object: those with raycastTarget, not below a canvas group that
// stops blocking raycasts, whose rectangle holds the pointer. Later-drawn graphics come first.
class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    bool isUi() const override { return true; }
    int sortOrderPriority() const override;

    Canvas* canvas() const;

private:
    void Walk(const Transform& t, const PointerEventData& eventData, bool blocks, int sortingOrder, int& order,
              std::vector<RaycastResult>& results);
};

}  // namespace engine
