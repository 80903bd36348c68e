#pragma once

#include "engine/Object.hpp"
#include "ui/modal/ModalStavoView.hpp"

namespace corvane::ModalPresenting {

// The plain (non-animated) operation of ModalStavoView itself, called without virtual dispatch.
using BaseOperation = void (*)(ModalStavoView& view, ModalStavoView::Callback callback);

// The four state operations of a modal view over its presenter (a UiScreen or a UiPopup): show and resume
// switch the object on first and call back when the animation ends; hide and suspend animate, then switch
// it off and call back. Without a presenter the view's plain behaviour stays.
template <class Presenter>
void Enter(ModalStavoView& view, Presenter* presenter, BaseOperation base,
           void (Presenter::*animate)(std::function<void()>), ModalStavoView::Callback callback) {
    base(view, nullptr);
    if (!presenter) {
        if (callback) callback(view);
        return;
    }
    engine::ObjectRef<ModalStavoView> self(&view);
    (presenter->*animate)([self, callback = std::move(callback)] {
        if (self && callback) callback(*self);
    });
}

template <class Presenter>
void Leave(ModalStavoView& view, Presenter* presenter, BaseOperation base,
           void (Presenter::*animate)(std::function<void()>), ModalStavoView::Callback callback) {
    if (!presenter) {
        base(view, std::move(callback));
        return;
    }
    engine::ObjectRef<ModalStavoView> self(&view);
    (presenter->*animate)([self, base, callback = std::move(callback)] {
        if (self) base(*self, callback);
    });
}

}  // namespace corvane::ModalPresenting
