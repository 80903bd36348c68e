#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/input/IBeginDragHandler.hpp"
#include "engine/input/IDragHandler.hpp"
#include "engine/input/IEndDragHandler.hpp"
#include "events/Event.hpp"

namespace engine {
class ScrollRect;
}

namespace corvane {

// The drag area of a skin page: a drag that starts sideways turns pages (a step of more than 20 px between
// two drag events; true for forward), one that starts upright scrolls the page and turns nothing.
class PageScrollView : public engine::Cloneable<PageScrollView, engine::Behaviour>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    PageScrollView() = default;
    PageScrollView(const PageScrollView& other) : Cloneable(other) {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    events::Event<bool> OnScroll;
    engine::ScrollRect* Scroll() const;

private:
    bool _dragging = false;
    bool _decided = false;
    bool _horizontalDisabled = false;
    engine::Vector2 _last;
};

}  // namespace corvane
