#pragma once

#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class GdprService;

// The policy-agreement popup of players outside both consent regimes (and of every player after a policy
// change): Accept gives analytics consent and completes the wait; the policy and terms buttons open the pages.
// It has no back action: the back key does nothing while it waits.
class PrivacyPolicyPopup : public engine::Cloneable<PrivacyPolicyPopup, ModalUiPopup>, public IModalDelegate {
public:
    WidgetRef<UiButtonBase> AcceptButton;
    WidgetRef<UiButtonBase> PolicyButton;
    WidgetRef<UiButtonBase> TermsButton;
    // The asset it was built as (the Android or the other look).
    std::string AssetName;

    PrivacyPolicyPopup() = default;
    PrivacyPolicyPopup(const PrivacyPolicyPopup& other)
        : Cloneable(other),
          AcceptButton(other.AcceptButton),
          PolicyButton(other.PolicyButton),
          TermsButton(other.TermsButton),
          AssetName(other.AssetName) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void Accept();

private:
    void OnAcceptButton(UiButtonBase&);
    void OnPolicyButton(UiButtonBase&);
    void OnTermsButton(UiButtonBase&);
    void OpenPage(const std::string& url);

    GdprService* _service = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> tcs;
    // Read once when the listeners are added: false then means the browser for every click.
    bool _useWebView = false;
    bool _shownOnce = false;
};

}  // namespace corvane
