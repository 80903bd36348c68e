/*
 * Finds the addresses of the compliance pages in the app configuration and opens them in the web
 * view or the browser. The shorter calls all end in the three-argument Open, which makes the
 * choice. The configuration is looked up afresh on each call and may be absent; the addresses are
 * then empty and opening them does nothing.
 */
#include "consent/CompliancePages.hpp"

#include <memory>

#include "async/CompletionSource.hpp"
#include "engine/Application.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IAppConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/label/UiLabelLink.hpp"

namespace corvane {

namespace {

const IAppConfig* AppConfig(Contexts& contexts) {
    // Checks the context before asking it for its component, so this can be called before the
    // configuration is loaded.
    if (!contexts.config || !contexts.config->hasAppConfig()) return nullptr;
    return contexts.config->appConfig().value;
}

// The URL getters return references, so the fallback needs an object that outlives the call; a
// temporary string would leave them dangling.
const std::string& None() {
    static const std::string none;
    return none;
}

}  // namespace

const std::string& CompliancePages::PrivacyPolicyUrl(Contexts& contexts) {
    const IAppConfig* config = AppConfig(contexts);
    return config != nullptr ? config->PrivacyPolicyUrl() : None();
}

const std::string& CompliancePages::TermsUrl(Contexts& contexts) {
    const IAppConfig* config = AppConfig(contexts);
    return config != nullptr ? config->TermsOfServiceUrl() : None();
}

bool CompliancePages::UseWebView(Contexts& contexts) {
    const IAppConfig* config = AppConfig(contexts);
    return config != nullptr && config->UseWebViewForCompliancePopups();
}

void CompliancePages::Open(Contexts& contexts, const std::string& url) { Open(contexts, url, UseWebView(contexts)); }

void CompliancePages::OpenPrivacyPolicy(Contexts& contexts) { Open(contexts, PrivacyPolicyUrl(contexts)); }

void CompliancePages::OpenTerms(Contexts& contexts) { Open(contexts, TermsUrl(contexts)); }

void CompliancePages::OpenPopup(Contexts& contexts, engine::AssetReference& reference) {
    // Dereferences the game context unchecked, so it must exist by now, unlike the configuration
    // context above.
    ViewGameContextExtension::CreateAppPopup(*contexts.game, &reference);
}

void CompliancePages::Open(Contexts& contexts, const std::string& url, bool useWebView) {
    // Also covers a missing configuration: OpenTerms then passes the empty fallback and ends here.
    if (url.empty()) return;
    if (useWebView) {
        UiLabelLink::OpenInWebView(contexts, url);
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace corvane
