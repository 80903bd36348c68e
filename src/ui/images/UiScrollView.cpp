/*
 * Restyles the scroll bars from the theme of the UiElement on the same object. Without an element,
 * with one that is not themeable, or before a theme exists, the bars keep their look.
 */
#include "ui/images/UiScrollView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

void UiScrollView::UpdateState() {
    UiElement* element = GetComponent<UiElement>();
    if (element == nullptr || !element->IsThemeable) return;
    IThemeConfig* theme = element->Theme();
    if (theme == nullptr) return;
    for (engine::Image* bar : {HorizontalScrollbar, VerticalScrollbar}) {
        if (bar == nullptr) continue;
        bar->SetSprite(theme->ScrollbarSprite());
        bar->SetColor(theme->ScrollbarColor());
    }
}

}  // namespace corvane
