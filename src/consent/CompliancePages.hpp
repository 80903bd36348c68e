#pragma once

#include <string>

namespace engine {
class AssetReference;
}

namespace corvane {

class Contexts;

// The privacy-policy and terms pages every privacy popup links to. A page opens in the program's web-view
// popup when the app configuration asks for it (read at each call), otherwise in the browser.
class CompliancePages {
public:
    static const std::string& PrivacyPolicyUrl(Contexts& contexts);
    static const std::string& TermsUrl(Contexts& contexts);
    // Whether the configuration wants the web view now (false without a configuration).
    static bool UseWebView(Contexts& contexts);
    static void Open(Contexts& contexts, const std::string& url);
    // The page in the web-view popup or in the browser, as `useWebView` says.
    static void Open(Contexts& contexts, const std::string& url, bool useWebView);
    // The two pages, each opened by the configuration's rule.
    static void OpenPrivacyPolicy(Contexts& contexts);
    static void OpenTerms(Contexts& contexts);
    // A popup of the privacy family over the current one (not pooled, nobody waits for it).
    static void OpenPopup(Contexts& contexts, engine::AssetReference& reference);
};

}  // namespace corvane
