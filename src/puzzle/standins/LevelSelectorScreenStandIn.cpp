/*
 * Builds the screen's object tree in code and ties its closing to the game's pause flag.
 * BuildPrefab fills a root with the background, the title and the close button, and hands that
 * button to the UiScreen component as its BackButton. At run time Show raises _shown before the
 * base class opens the screen, and OnDisable uses that flag to decide whether the shared game
 * state has to be unpaused.
 */
#include "puzzle/standins/LevelSelectorScreenStandIn.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "model/Contexts.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

namespace {

// Both anchors go to one point, so size is the child's full size and position is an offset from
// that point of the parent.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                          engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *child;
}

}  // namespace

void LevelSelectorScreenStandIn::Show(Callback callback) {
    _shown = true;
    ModalUiScreen::Show(std::move(callback));
}

void LevelSelectorScreenStandIn::OnDisable() {
    ModalUiScreen::OnDisable();
    if (!_shown) return;
    // Lowered before the pause is touched, so a second disable without another Show leaves the
    // game state alone.
    _shown = false;
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    if (state.isPause()) state.isPause(false);
}

void LevelSelectorScreenStandIn::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<UiElement>();
    root.AddComponent<LevelSelectorScreenStandIn>();
    auto& screen = root.AddComponent<corvane::UiScreen>();

    engine::GameObject& background = Child(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& backgroundRect = static_cast<engine::RectTransform&>(background.transform());
    // Child pinned both anchors to the centre; moving them to opposite corners with a zero size
    // delta makes the background follow the root's size.
    backgroundRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    background.AddComponent<engine::Image>().raycastTarget = false;
    background.AddComponent<UiImage>();
    background.AddComponent<UiElement>();
    background.AddComponent<UiBackground>().Style = UiBackgroundStyle::Background;

    engine::GameObject& title = Child(root, "Title", {0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -200.0f});
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("Levels");
    text.SetFontSize(96.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.raycastTarget = false;
    title.AddComponent<UiElement>().IsThemeable = false;
    title.AddComponent<UiLabel>().IsLocalizable = false;

    // Measured from the top left corner: with a centred pivot the button covers 40 to 180 units
    // from the left edge and from the top.
    engine::GameObject& close = Child(root, "CloseButton", {0.0f, 1.0f}, {140.0f, 140.0f}, {110.0f, -110.0f});
    close.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>("UiBackIcon"));
    close.AddComponent<UiImage>();
    close.AddComponent<UiElement>();
    screen.BackButton = &close.AddComponent<UiImageButton>();
}

}  // namespace corvane
