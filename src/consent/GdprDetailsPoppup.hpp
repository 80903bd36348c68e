#pragma once

#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// How the game uses data: a title naming the product and a back button that closes it.
class GdprDetailsPoppup : public engine::Cloneable<GdprDetailsPoppup, ModalUiPopup>, public IModalDelegate {
public:
    WidgetRef<UiLabel> Title;
    WidgetRef<UiButtonBase> BackButton;

    GdprDetailsPoppup() = default;
    GdprDetailsPoppup(const GdprDetailsPoppup& other)
        : Cloneable(other), Title(other.Title), BackButton(other.BackButton) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnBackButton(UiButtonBase&);
};

}  // namespace corvane
