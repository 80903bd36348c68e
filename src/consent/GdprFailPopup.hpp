#pragma once

#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// Says that a data request could not be sent; Ok closes it.
class GdprFailPopup : public engine::Cloneable<GdprFailPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "GdprFailPopup";

    WidgetRef<UiButtonBase> OkButton;

    GdprFailPopup() = default;
    GdprFailPopup(const GdprFailPopup& other) : Cloneable(other), OkButton(other.OkButton) {}

    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnOkButton(UiButtonBase&);
};

}  // namespace corvane
