/*
 * Records the calls made to a web view as plain fields that can be read back through const
 * accessors. Init supplies the callbacks and options, but the other setters do not depend on it
 * and work before it too. The Fire methods play the part of the browser by calling the matching
 * stored callback directly, on the caller's stack. No call here triggers another: LoadURL, for
 * example, does not report a started or loaded event.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"

namespace sdk {

// Stand-in of the web-view plug-in's component: a native browser view drawn above the game. It records what
// it is asked (options, margins, zoom, visibility, loads and scripts) and loads nothing; tests fire its
// callbacks. Main thread only.
class WebViewObject : public engine::Cloneable<WebViewObject, engine::Behaviour> {
public:
    using Callback = std::function<void(const std::string&)>;

    // Any of these may be left empty, in which case the matching event is dropped.
    struct Callbacks {
        Callback fromJS, error, httpError, loaded, started, hooked, cookies;
    };
    struct Options {
        bool transparent = false;
        bool zoom = true;
        std::string userAgent;
        int radius = 0;
        int androidForceDarkMode = 0;
        bool enableWKWebView = true;
        int wkContentMode = 0;
        bool wkAllowsLinkPreview = true;
        bool wkAllowsBackForwardNavigationGestures = true;
        bool separated = false;
    };
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool relative = false;
        // The comparison includes the relative flag, so equal numbers with a different flag count
        // as different margins.
        bool operator==(const Margins&) const = default;
    };

    void Init(Callbacks callbacks, Options options);
    void SetMargins(int left, int top, int right, int bottom, bool relative = false);
    void SetTextZoom(int zoom) { textZoom_ = zoom; }
    void SetVisibility(bool visible) { visible_ = visible; }
    bool GetVisibility() const { return visible_; }
    // Loads are appended in call order with repeats kept, so loading the same address twice gives
    // two entries. EvaluateJS records scripts the same way.
    void LoadURL(const std::string& url) { loads_.push_back(url); }
    void EvaluateJS(const std::string& script) { scripts_.push_back(script); }

    bool initialized() const { return initialized_; }
    const Options& options() const { return options_; }
    const Margins& margins() const { return margins_; }
    int textZoom() const { return textZoom_; }
    const std::vector<std::string>& loads() const { return loads_; }
    const std::vector<std::string>& scripts() const { return scripts_; }

    // What the native view would report.
    void FireFromJS(const std::string& message) { Fire(callbacks_.fromJS, message); }
    void FireError(const std::string& message) { Fire(callbacks_.error, message); }
    void FireHttpError(const std::string& message) { Fire(callbacks_.httpError, message); }
    void FireLoaded(const std::string& message) { Fire(callbacks_.loaded, message); }
    void FireStarted(const std::string& message) { Fire(callbacks_.started, message); }
    void FireHooked(const std::string& message) { Fire(callbacks_.hooked, message); }
    void FireCookies(const std::string& message) { Fire(callbacks_.cookies, message); }

private:
    // The check matters because calling an empty std::function throws std::bad_function_call.
    // Before Init all callbacks are empty, so firing does nothing.
    static void Fire(const Callback& callback, const std::string& message) {
        if (callback) callback(message);
    }

    Callbacks callbacks_;
    Options options_;
    Margins margins_;
    int textZoom_ = 0;
    // The view starts hidden, and Init does not change that: it has to be shown through
    // SetVisibility.
    bool visible_ = false;
    bool initialized_ = false;
    std::vector<std::string> loads_;
    std::vector<std::string> scripts_;
};

}  // namespace sdk
