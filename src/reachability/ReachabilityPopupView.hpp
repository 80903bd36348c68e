#pragma once

#include <string_view>

#include "ui/modal/ModalStavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Text;
}

namespace corvane {

// The blocking popup shown while the game is offline. This is its plain form: one line of text, closed by
// the reachability service when a probe succeeds again.
class ReachabilityPopupView : public engine::Cloneable<ReachabilityPopupView, ModalStavoView> {
public:
    static constexpr std::string_view PrefabName = "ReachabilityPopup";
    static constexpr std::string_view Message = "No internet connection. Waiting for the network...";

    ReachabilityPopupView() = default;
    ReachabilityPopupView(const ReachabilityPopupView& other) : Cloneable(other), Label(other.Label) {}

    // The message line; found again by name in every copy of the popup.
    WidgetRef<engine::Text> Label;

    // Registers the popup's template under its asset name, unless one of that name is there already.
    static void RegisterPrefab();
};

}  // namespace corvane
