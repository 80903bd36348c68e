/*
 * Translates pointer drags into movement of two screens at once: the one this area belongs to and
 * the one below it in the modal stack. OnBeginDrag records the start point and finds the lower
 * screen, OnDrag feeds both the same progress value, and OnEndDrag either marks the upper entity
 * destroyed or returns both to their resting states. Each step checks CanGoBack again, because the
 * answer may change during a drag.
 */
#include "ui/modal/BackAreaView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/input/PointerEventData.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/IAppConfig.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/views/IView.hpp"

namespace corvane {

// The image is made transparent rather than disabled, so that it can still receive the pointer.
void BackAreaView::Awake() {
    _modalUiScreen = gameObject().GetComponentInParent<ModalUiScreen>();
    if (engine::Image* image = GetComponent<engine::Image>()) {
        engine::Color clear = image->color();
        clear.a = 0;
        image->SetColor(clear);
    }
}

bool BackAreaView::CanGoBack() const {
    const UiScreen* screen = _modalUiScreen ? _modalUiScreen->UiScreen() : nullptr;
    return screen && screen->CanGoBack();
}

engine::Vector2 BackAreaView::ReferenceSize() const {
    ConfigContext& config = *Contexts::sharedInstance().config;
    if (config.hasAppConfig() && config.appConfig().value) return config.appConfig().value->ReferenceResolution();
    return {1080, 1920};
}

// Progress is a share of the reference size, with movement the wrong way clamped to 0. On a 1080
// wide reference, a drag from x = 200 to x = 740 gives 540 / 1080 = 0.5. The vertical case is
// negated because dragging down lowers y.
float BackAreaView::DragValue(engine::Vector2 position) const {
    const engine::Vector2 reference = ReferenceSize();
    if (DragAxis == DragAxis::Horizontal) return std::max(0.0f, (position.x - _startPosition.x) / reference.x);
    return std::max(0.0f, -(position.y - _startPosition.y) / reference.y);
}

void BackAreaView::OnBeginDrag(engine::PointerEventData& eventData) {
    _startPosition = eventData.position;
    _previousUiScreen.reset();
    if (!CanGoBack()) return;
    AppEntity* stackEntity = Contexts::sharedInstance().app->GetEntityWithModalStack(ModalCategory);
    const auto stack = stackEntity ? stackEntity->modalStack().Value : nullptr;
    // The lower screen is the second entry from the end, so at least two entries are needed.
    // Without one, _previousUiScreen stays empty and the drag moves the upper screen alone.
    if (!stack || stack->size() < 2) return;
    GameEntity* previous = (*stack)[stack->size() - 2];
    IView* view = previous && previous->hasView() ? previous->view().Value : nullptr;
    ModalUiScreen* screen = view ? view->gameObject().GetComponent<ModalUiScreen>() : nullptr;
    if (!screen) return;
    _previousUiScreen = screen;
    screen->gameObject().SetActive(true);
}

void BackAreaView::OnDrag(engine::PointerEventData& eventData) {
    if (!CanGoBack()) return;
    const float drag = DragValue(eventData.position);
    _modalUiScreen->Drag(drag);
    if (ModalUiScreen* previous = _previousUiScreen.get()) previous->Drag(drag);
}

void BackAreaView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!CanGoBack()) return;
    // The last movement outweighs the distance: at progress 0.2 with delta.x = 4 the screen
    // closes, at 0.8 with delta.x = -4 it returns. Only a pointer at rest is judged by the halfway
    // mark.
    const float movement = DragAxis == DragAxis::Horizontal ? eventData.delta.x : eventData.delta.y;
    bool close = false;
    if (movement == 0)
        close = DragValue(eventData.position) >= 0.5f;
    else
        close = DragAxis == DragAxis::Horizontal ? movement > 0 : movement < 0;
    if (close) {
        if (GameEntity* entity = _modalUiScreen->LinkedEntity()) entity->isDestroyed(true);
    } else {
        _modalUiScreen->Resume();
        if (ModalUiScreen* previous = _previousUiScreen.get()) previous->Suspend();
    }
    _previousUiScreen.reset();
}

}  // namespace corvane
