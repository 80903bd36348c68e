#pragma once

#include "ui/modal/ModalStavoView.hpp"

namespace corvane {

class UiPopup;

// A popup: the modal view whose state changes fade and scale through the UiPopup on its object.
class ModalUiPopup : public engine::Cloneable<ModalUiPopup, ModalStavoView> {
public:
    ModalUiPopup() = default;
    ModalUiPopup(const ModalUiPopup& other) : Cloneable(other) {}

    void Show(Callback callback = nullptr) override;
    void Hide(Callback callback = nullptr) override;
    void Suspend(Callback callback = nullptr) override;
    void Resume(Callback callback = nullptr) override;
    void Cleanup(bool isPooled) override;

    corvane::UiPopup* UiPopup() const;
};

}  // namespace corvane
