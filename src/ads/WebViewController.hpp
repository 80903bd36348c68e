#pragma once

#include <memory>
#include <string>

#include "async/Task.hpp"
#include "engine/Behaviour.hpp"

namespace engine {
class GameObject;
}
namespace sdk {
class WebViewObject;
}
namespace spdlog {
class logger;
}

namespace corvane {

// Wraps the web-view plug-in: creates its object, logs its callbacks, shows a page at pixel margins and
// hides it. Remote pages must be http:// or https:// addresses; any other text names a page shipped with the
// application, which is copied with its picture and script to the temporary cache and loaded from there.
class WebViewController : public engine::Cloneable<WebViewController, engine::Behaviour> {
public:
    static constexpr const char* UserAgentScript = "Stavo.call('ua=' + navigator.userAgent)";

    WebViewController() = default;
    WebViewController(const WebViewController&) : Cloneable() {}
    ~WebViewController() override;

    void Initialize();
    // Completes when the page load has been handed to the view (or refused, which is logged).
    async::Task<void> ShowPage(std::string url, int left, int top, int right, int bottom);
    void HideBrowser();

    sdk::WebViewObject* WebViewObject() const { return _webViewObject; }

    // Whether a name is a plain relative page name (no "..", no absolute path, no scheme).
    static bool IsPlainPageName(const std::string& name);
    // Whether an address is a remote page this view may load.
    static bool IsRemotePage(const std::string& url);
    static std::string EscapeSpaces(const std::string& text);

protected:
    void OnDestroy() override;

private:
    bool CopyPackagedPage(const std::string& url, std::string& destination);

    std::shared_ptr<spdlog::logger> _logger;
    engine::GameObject* _webViewGameObject = nullptr;
    sdk::WebViewObject* _webViewObject = nullptr;
};

}  // namespace corvane
