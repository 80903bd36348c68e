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

class GdprService;
class UiLabel;

// The first-run consent popup of players under GDPR or CCPA: the advertising, age and terms switches (the terms
// switch carries analytics consent) and Start, enabled once age and terms are on. Start stores the three
// answers; without advertising the opt-out popup follows with the same completion source, otherwise the
// source completes and loading goes on. It has no back action: the back key does nothing while it waits.
class GdprPopup : public engine::Cloneable<GdprPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "GdprPopup";

    WidgetRef<UiButtonBase> PpInfoButton;
    WidgetRef<UiButtonBase> TosInfoButton;
    WidgetRef<UiButtonBase> AdvertisingButton;
    WidgetRef<UiSwitch> AdvertisingSwitch;
    WidgetRef<UiButtonBase> AdvertisingDetailsButton;
    WidgetRef<UiButtonBase> AgeButton;
    WidgetRef<UiSwitch> AgeSwitch;
    WidgetRef<UiButtonBase> TosButton;
    WidgetRef<UiSwitch> TosSwitch;
    WidgetRef<UiLabel> Title;
    WidgetRef<UiButtonBase> StartButton;
    WidgetRef<UiButtonBase> DetailsButton;

    GdprPopup() = default;
    GdprPopup(const GdprPopup& other);

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void Resume(Callback callback = nullptr) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void CheckButtonsEnabled();
    void StartGame();
    void ShowWebPage(const std::string& url);

    GdprService* Service() const { return _gdprService; }

private:
    void OnAdvertisingButton(UiButtonBase&);
    void OnAgeButton(UiButtonBase&);
    void OnTosButton(UiButtonBase&);
    void OnSwitchToggled(UiSwitch&);
    void OnAdvertisingDetailsButton(UiButtonBase&);
    void OnDetailsButton(UiButtonBase&);
    void OnPpInfoButton(UiButtonBase&);
    void OnTosInfoButton(UiButtonBase&);
    void OnStartButton(UiButtonBase&);
    void Toggle(const WidgetRef<UiSwitch>& reference);
    bool IsOn(const WidgetRef<UiSwitch>& reference) const;

    GdprService* _gdprService = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> tcs;
    bool _shownOnce = false;
};

}  // namespace corvane
