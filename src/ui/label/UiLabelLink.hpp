#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace corvane {

class Contexts;
class OnPointerClickHandler;
class UiLabel;

// Makes the rich-text links of a label clickable: a click on a link opens its id (or its visible text with
// UseTextAsLink) with the system, or in the program's web-view popup when ShowWebView. A click outside any
// link does nothing.
class UiLabelLink : public engine::Cloneable<UiLabelLink, engine::Behaviour> {
public:
    corvane::OnPointerClickHandler* OnPointerClickHandler = nullptr;
    corvane::UiLabel* UiLabel = nullptr;
    bool UseTextAsLink = false;
    bool UseWebView = false;

    UiLabelLink() = default;
    // A copy finds its handler and label on its own object.
    UiLabelLink(const UiLabelLink& other)
        : Cloneable(other), UseTextAsLink(other.UseTextAsLink), UseWebView(other.UseWebView) {}
    ~UiLabelLink() override;

    virtual bool ShowWebView() const { return UseWebView; }

    // Opens the address in the program's web-view popup (nobody waits for it: it closes through its button).
    static void OpenInWebView(Contexts& contexts, const std::string& url);

    // What a click at this screen point opens ("" when it is outside every link).
    std::string LinkAt(engine::Vector2 screen) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLinkClick();
};

}  // namespace corvane
