#pragma once

#include <memory>
#include <string>

#include "engine/ui/InputField.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// The request for a copy of the player's data: the e-mail and the advertising id the engine reports (asked
// for when linked, answered at a later frame). No form of such a request is defined for this program, so it
// sends nothing and its send button stays disabled whatever is typed.
class GdprAccessDataPopup : public engine::Cloneable<GdprAccessDataPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "GdprAccessDataPopup";

    WidgetRef<engine::InputField> EmailInputLabel;
    WidgetRef<engine::InputField> AdvertisingIdLabel;
    WidgetRef<UiButtonBase> SendRequestButton;

    GdprAccessDataPopup() = default;
    GdprAccessDataPopup(const GdprAccessDataPopup& other)
        : Cloneable(other),
          EmailInputLabel(other.EmailInputLabel),
          AdvertisingIdLabel(other.AdvertisingIdLabel),
          SendRequestButton(other.SendRequestButton) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void AddListeners() override {}
    void RemoveListeners() override {}

    void UpdateSubmitButton();
    void OnAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled,
                                 const std::string& errorMessage);
    // No request is defined: nothing happens.
    void SendRequest() {}

private:
    std::shared_ptr<int> _alive;
};

}  // namespace corvane
