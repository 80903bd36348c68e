#pragma once

#include "model/types/ConsentAlertPrePopupResult.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// The program's own explanation before the tracking prompt: Allow, Deny or Later. Each button sends its
// event with the request's trigger, closes the popup and hands its answer on.
class ConsentAlertPrePopupView : public engine::Cloneable<ConsentAlertPrePopupView, ModalUiScreen>,
                                 public IModalDelegate {
public:
    // The asset names: this prefix and the configured popup type.
    static constexpr const char* PrefabPrefix = "ConsentAlertPrePopup";

    WidgetRef<UiButtonBase> AllowButton;
    WidgetRef<UiButtonBase> DenyButton;
    WidgetRef<UiButtonBase> LaterButton;
    WidgetRef<UiLabel> GameName;

    ConsentAlertPrePopupView() = default;
    ConsentAlertPrePopupView(const ConsentAlertPrePopupView& other)
        : Cloneable(other),
          AllowButton(other.AllowButton),
          DenyButton(other.DenyButton),
          LaterButton(other.LaterButton),
          GameName(other.GameName) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void Answer(ConsentAlertPrePopupResult result);

    // The three looks ("ConsentAlertPrePopup0" to "2") under their asset names.
    static void RegisterPrefabs();

private:
    void OnAllowButton(UiButtonBase&) { Answer(ConsentAlertPrePopupResult::Allow); }
    void OnDenyButton(UiButtonBase&) { Answer(ConsentAlertPrePopupResult::Deny); }
    void OnLaterButton(UiButtonBase&) { Answer(ConsentAlertPrePopupResult::Later); }
};

}  // namespace corvane
