#pragma once

#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// The privacy opt-out popup as far as the menus need it until the consent screens exist: its title and a
// back button that closes it. The opener puts the privacy service on its entity (GdprOptOutData).
class GdprOptOutPopup : public engine::Cloneable<GdprOptOutPopup, ModalUiPopup> {
public:
    static constexpr const char* PrefabName = "GdprOptOutPopup";

    WidgetRef<UiLabel> TitleLabel;
    WidgetRef<UiButtonBase> BackButton;

    GdprOptOutPopup() = default;
    GdprOptOutPopup(const GdprOptOutPopup& other)
        : Cloneable(other), TitleLabel(other.TitleLabel), BackButton(other.BackButton) {}

    // The popup under its asset name, unless a builder of that name is already there.
    static void RegisterPrefab();
};

}  // namespace corvane
