#pragma once

#include "ui/modal/ModalStavoView.hpp"

namespace corvane {

class UiScreen;

// A screen: the modal view whose state changes slide through the UiScreen on its object.
class ModalUiScreen : public engine::Cloneable<ModalUiScreen, ModalStavoView> {
public:
    ModalUiScreen() = default;
    ModalUiScreen(const ModalUiScreen& other) : Cloneable(other) {}

    void Show(Callback callback = nullptr) override;
    void Hide(Callback callback = nullptr) override;
    void Suspend(Callback callback = nullptr) override;
    void Resume(Callback callback = nullptr) override;
    // Follows a finger dragging the screen back, by the linked entity's modal state.
    void Drag(float drag);
    void Cleanup(bool isPooled) override;

    corvane::UiScreen* UiScreen() const;
};

}  // namespace corvane
