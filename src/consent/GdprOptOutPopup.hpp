#pragma once

#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiSwitch.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class IGdprService;

// The privacy settings: the advertising switch, the partner list, the data requests and Save. Opened by the
// consent popup when the player started without advertising (then it holds the start-up's completion source
// and ignores the back key), and later from the main menu's reminder and the settings screen. Save stores the
// advertising answer and announces the change on a new App entity (GdprConsentUpdated).
class GdprOptOutPopup : public engine::Cloneable<GdprOptOutPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "GdprOptOutPopup";

    WidgetRef<UiButtonBase> PpInfoButton;
    WidgetRef<UiButtonBase> TosInfoButton;
    WidgetRef<UiButtonBase> AdvertisingButton;
    WidgetRef<UiSwitch> AdvertisingSwitch;
    WidgetRef<UiButtonBase> AdvertisingDetailsButton;
    WidgetRef<UiButtonBase> AccessDataButton;
    WidgetRef<UiButtonBase> DeleteDataButton;
    WidgetRef<UiButtonBase> SaveButton;
    WidgetRef<UiButtonBase> BackButton;

    GdprOptOutPopup() = default;
    GdprOptOutPopup(const GdprOptOutPopup& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void Save();
    void ShowWebPage(const std::string& url);
    // Opened by the start-up flow (it completes the first-consent loader's wait).
    bool IsStartupFlow() const { return _tcs != nullptr; }

private:
    void OnAdvertisingButton(UiButtonBase&);
    void OnAdvertisingDetailsButton(UiButtonBase&);
    void OnAccessDataButton(UiButtonBase&);
    void OnDeleteDataButton(UiButtonBase&);
    void OnPpInfoButton(UiButtonBase&);
    void OnTosInfoButton(UiButtonBase&);
    void OnSaveButton(UiButtonBase&);

    IGdprService* _service = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> _tcs;
    bool _shownOnce = false;
};

}  // namespace corvane
