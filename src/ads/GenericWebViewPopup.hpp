#pragma once

#include <array>
#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "async/Task.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace spdlog {
class logger;
}

namespace corvane {

class WebViewController;

// Shows the entity's WebViewPopupUrl in a native web view placed over WebviewArea. Closing the popup (its
// close button or the back key) hides the view, removes the controller and completes the opener's
// completion source with true. Without an address, or with a refused one, it shows nothing and still closes.
class GenericWebViewPopup : public engine::Cloneable<GenericWebViewPopup, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* AssetName = "GenericWebViewPopup";

    WidgetRef<engine::RectTransform> WebviewArea;
    WidgetRef<UiButton> CloseButton;

    GenericWebViewPopup() = default;
    GenericWebViewPopup(const GenericWebViewPopup& other);
    ~GenericWebViewPopup() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Waits one frame for the layout, then shows the entity's address at WebviewArea's margins.
    async::Task<void> ShowPage();
    // Left, top, right, bottom pixels from the screen's edges.
    std::array<int, 4> GetMarginsFromEdgeOfScreen(const engine::RectTransform& area) const;

    WebViewController* Controller() const { return _webViewController; }
    static void BuildPrefab(engine::GameObject& root);

private:
    void OnCloseClicked(UiButtonBase& button);
    void DestroyController();

    std::shared_ptr<spdlog::logger> _logger;
    WebViewController* _webViewController = nullptr;
    engine::GameObject* _controllerObject = nullptr;
    std::shared_ptr<async::CompletionSource<bool>> tcs;
    // Cleared when the popup goes, so a page routine still waiting does not touch it.
    std::shared_ptr<bool> _alive;
};

}  // namespace corvane
