/*
 * Builds small UI pieces by adding components to an object the caller supplies, and returns the
 * new component for further set-up.
 */
#include "idle/views/IdleUiParts.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

engine::Image& IdleUiParts::Picture(engine::GameObject& object, const char* sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    if (sprite != nullptr) image.SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

UiLabel& IdleUiParts::ComputedLabel(engine::GameObject& object, float fontSize) {
    UiLabel& label = MenuPrefabs::Label(object, "", fontSize);
    // The label starts empty, and with localization off the text set later is shown as it is.
    label.IsLocalizable = false;
    return label;
}

}  // namespace corvane
