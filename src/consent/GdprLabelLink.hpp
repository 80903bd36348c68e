#pragma once

#include "ui/label/UiLabelLink.hpp"

namespace corvane {

// A label link of the privacy popups: its links open in the web-view popup only when the label asks for it
// and the app configuration wants compliance pages in the web view; otherwise in the browser.
class GdprLabelLink : public engine::Cloneable<GdprLabelLink, UiLabelLink> {
public:
    GdprLabelLink() = default;
    GdprLabelLink(const GdprLabelLink& other) : Cloneable(other) {}

    bool ShowWebView() const override;
};

}  // namespace corvane
