#include "ui/images/UiThemeableImage.hpp"

#include "engine/GameObject.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

// There is one image style, so the record is the same whatever Style holds.
void UiThemeableImage::UpdateState() {
    UiElement* element = GetComponent<UiElement>();
    if (element == nullptr || !element->IsThemeable) return;
    if (IThemeConfig* theme = element->Theme()) Color(theme->UiThemeableImage().Color);
}

}  // namespace corvane
