#pragma once

#include <memory>
#include <string>

#include "async/Task.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class IWebResponse;

// The request to delete the player's data: the e-mail typed by the player, the device's advertising id
// (read when linked) and the analytics instance id (fetched in the background, the device id when that
// fails). Send is enabled once the e-mail looks like an address and both ids are there; it covers the screen
// with the loading overlay while the request runs, then shows the confirmation (and closes) or the failure
// popup (and stays, so the player can try again).
class GdprDeleteDataPopup : public engine::Cloneable<GdprDeleteDataPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "GdprDeleteDataPopup";
    // Searched anywhere in the e-mail text.
    static constexpr const char* EmailPattern = R"(.+@.+\.[a-zA-Z]+)";

    WidgetRef<engine::InputField> EmailInputLabel;
    WidgetRef<engine::InputField> AdvertisingIdLabel;
    WidgetRef<UiButtonBase> SendRequestButton;

    GdprDeleteDataPopup();
    GdprDeleteDataPopup(const GdprDeleteDataPopup& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void UpdateSubmitButton();
    async::Task<void> LoadSecondaryId();
    void PrepareRequest();
    void SendRequest(const std::string& mainId, const std::string& secondaryId);
    // The engine's asynchronous answer is not used here: the id is read from the device at once.
    void OnAdvertisingIdentifier(const std::string&, bool, const std::string&) {}

    const std::string& SecondaryId() const { return secondaryId; }
    static bool IsEmailAddress(const std::string& text);

private:
    void OnSendRequestButton(UiButtonBase&);
    void OnFieldChanged(const std::string&);
    void OnRequestDone(Contexts& contexts, const IWebResponse& response);
    std::string TextOf(const WidgetRef<engine::InputField>& reference) const;

    std::shared_ptr<spdlog::logger> _logger;
    std::string _platform = "android";
    std::string secondaryId;
    // Lives while the popup is linked: answers that come later find it gone.
    std::shared_ptr<int> _alive;
};

}  // namespace corvane
