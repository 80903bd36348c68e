/*
 * Drives a native web view that lives on its own game object. Initialize must run first: it
 * creates the view and the logger, and until then ShowPage and HideBrowser do nothing. ShowPage
 * sorts an address into remote, refused or packaged; a packaged page is first copied to the cache,
 * and the resulting address is loaded at the given margins. OnDestroy removes the view object and
 * clears the pointers, which turns later calls back into no-ops.
 */
#include "ads/WebViewController.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "sdk/webview/WebViewObject.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

namespace {
// Searching backwards from position 0 can match at the start alone, so the rest of the text is not
// scanned. The comparison is case-sensitive.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

bool ReadAll(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as read and gives empty bytes; a file that cannot be opened gives
    // false.
    return static_cast<bool>(in) || in.eof();
}
}  // namespace

WebViewController::~WebViewController() = default;

bool WebViewController::IsRemotePage(const std::string& url) {
    return StartsWith(url, "http://") || StartsWith(url, "https://");
}

bool WebViewController::IsPlainPageName(const std::string& name) {
    // Refusing each colon also rules out schemes and drive letters, such as "file:x" or "C:x".
    if (name.empty() || name.find("://") != std::string::npos || name.find(':') != std::string::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole path parts are compared, so "pages/../x" is refused while "a..b" passes. This keeps
    // the joined path from climbing out of the source and cache folders.
    for (const auto& part : path)
        if (part == "..") return false;
    return name.find('\\') == std::string::npos;
}

std::string WebViewController::EscapeSpaces(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == ' ')
            result += "%20";
        else
            result += c;
    }
    return result;
}

void WebViewController::Initialize() {
    if (!_logger) _logger = LogManager::GetLogger<WebViewController>();
    _webViewGameObject = engine::GameObject::Create("WebViewObject");
    _webViewObject = &_webViewGameObject->AddComponent<sdk::WebViewObject>();
    // The callbacks capture the logger and the view rather than this controller, so they do not
    // depend on its lifetime.
    auto logger = _logger;
    sdk::WebViewObject* view = _webViewObject;
    sdk::WebViewObject::Callbacks callbacks;
    callbacks.fromJS = [logger](const std::string& m) { logger->info("CallFromJS[{0}]", m); };
    callbacks.error = [logger](const std::string& m) { logger->info("CallOnError[{0}]", m); };
    callbacks.httpError = [logger](const std::string& m) { logger->info("CallOnHttpError[{0}]", m); };
    callbacks.loaded = [logger, view](const std::string& m) {
        logger->info("CallOnLoaded[{0}]", m);
        // The page reports its user agent through the message callback.
        view->EvaluateJS(UserAgentScript);
    };
    callbacks.started = [logger](const std::string& m) { logger->info("CallOnStarted[{0}]", m); };
    callbacks.hooked = [logger](const std::string& m) { logger->info("CallOnHooked[{0}]", m); };
    // Cookies are the page's secrets: the log says only that some arrived.
    callbacks.cookies = [logger](const std::string&) { logger->info("CallOnCookies[received]"); };
    sdk::WebViewObject::Options options;
    options.transparent = false;
    options.zoom = true;
    options.userAgent = "";
    options.radius = 0;
    options.androidForceDarkMode = 0;
    options.enableWKWebView = true;
    options.wkContentMode = 0;
    options.wkAllowsLinkPreview = true;
    options.wkAllowsBackForwardNavigationGestures = true;
    options.separated = false;
    _webViewObject->Init(std::move(callbacks), options);
}

bool WebViewController::CopyPackagedPage(const std::string& url, std::string& destination) {
    const std::filesystem::path source = engine::Application::streamingAssetsPath();
    const std::filesystem::path cache = engine::Application::temporaryCachePath();
    // The ending is optional: "help.html" and "help" both give the base "help", and so the files
    // help.jpg, help.js and help.html.
    const std::string base =
        url.size() > 5 && url.compare(url.size() - 5, 5, ".html") == 0 ? url.substr(0, url.size() - 5) : url;
    // The page comes last on purpose: destination is overwritten in each round and must end up
    // naming the .html file. All three files are required; if one is missing, the page is not
    // shown.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::string name = base + extension;
        const std::filesystem::path from = source / name;
        const std::filesystem::path to = cache / name;
        // A source path with a scheme in it is not an ordinary file path, so the file stream could
        // not open it.
        if (from.string().find("://") != std::string::npos) {
            _logger->warn("Web view: packaged page {0} lies inside the package and cannot be read here", name);
            return false;
        }
        std::string bytes;
        if (!ReadAll(from, bytes)) {
            _logger->warn("Web view: packaged file {0} is missing", name);
            return false;
        }
        std::error_code error;
        // A name such as "pages/help" needs its subfolder in the cache. The error code is not read
        // here; if the folder is missing, opening the output fails and the check below reports it.
        std::filesystem::create_directories(to.parent_path(), error);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            _logger->warn("Web view: could not write {0}", to.string());
            return false;
        }
        destination = to.string();
    }
    return true;
}

// The address is taken by value so that the coroutine owns its text. The first check also covers
// the logger, which Initialize sets before the view.
async::Task<void> WebViewController::ShowPage(std::string url, int left, int top, int right, int bottom) {
    if (!_webViewObject) co_return;
    if (url.empty()) {
        _logger->warn("Web view: no page to show");
        co_return;
    }
    std::string address;
    if (IsRemotePage(url)) {
        // Spaces alone are escaped, so "a b" becomes "a%20b" and existing escapes such as "%20"
        // are kept.
        address = EscapeSpaces(url);
    } else if (StartsWith(url, "http") || !IsPlainPageName(url)) {
        _logger->warn("Web view: refused address {0}", url);
        co_return;
    } else {
        std::string destination;
        // The copy has logged its reason by now, and the view has not been changed.
        if (!CopyPackagedPage(url, destination)) co_return;
        address = "file://" + EscapeSpaces(destination);
    }
    _webViewObject->SetMargins(left, top, right, bottom, false);
    _webViewObject->SetTextZoom(100);
    _webViewObject->SetVisibility(true);
    _webViewObject->LoadURL(address);
    co_return;
}

void WebViewController::HideBrowser() {
    if (_webViewObject) _webViewObject->SetVisibility(false);
}

void WebViewController::OnDestroy() {
    // The view sits on a separate object, so it has to be destroyed explicitly along with this
    // controller.
    if (_webViewGameObject) engine::Object::Destroy(_webViewGameObject);
    _webViewGameObject = nullptr;
    _webViewObject = nullptr;
}

}  // namespace corvane
