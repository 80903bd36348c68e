#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "model/types/ModalCategory.hpp"

namespace corvane {

class ModalUiScreen;

enum class DragAxis { Horizontal = 0, Vertical = 1 };

// The swipe-back area of a screen: dragging right (or down) moves the screen away and the one under it
// back in; releasing while still moving on, or past half the reference size, closes the screen, otherwise
// both snap back.
class BackAreaView : public engine::Cloneable<BackAreaView, engine::Behaviour>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    corvane::ModalCategory ModalCategory = ModalCategory::Screen;
    corvane::DragAxis DragAxis = DragAxis::Horizontal;

    BackAreaView() = default;
    BackAreaView(const BackAreaView& other)
        : Cloneable(other), ModalCategory(other.ModalCategory), DragAxis(other.DragAxis) {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool CanGoBack() const;
    float DragValue(engine::Vector2 position) const;
    engine::Vector2 ReferenceSize() const;

    ModalUiScreen* _modalUiScreen = nullptr;
    engine::ObjectRef<ModalUiScreen> _previousUiScreen;
    engine::Vector2 _startPosition;
};

}  // namespace corvane
