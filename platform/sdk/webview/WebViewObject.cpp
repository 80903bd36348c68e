/*
 * Init replaces all callbacks and options together, and SetMargins all five margin values, with
 * nothing merged from earlier calls.
 */
#include "sdk/webview/WebViewObject.hpp"

namespace sdk {

void WebViewObject::Init(Callbacks callbacks, Options options) {
    callbacks_ = std::move(callbacks);
    options_ = std::move(options);
    initialized_ = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom, bool relative) {
    margins_ = Margins{left, top, right, bottom, relative};
}

}  // namespace sdk
