/*
 * Assembles the bottom bar's object tree under a given root. BuildBottomUiSkipHint lays out the
 * root, adds two background strips and the bar's view, then calls BarButton once for each button
 * and lists the results in the view. The view and the widgets keep plain pointers to components of
 * this same tree, so each part has to exist before it is wired in.
 */
#include "puzzle/standins/QorViews.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "level/skip/LevelSkipView.hpp"
#include "puzzle/hints/LevelHintView.hpp"
#include "puzzle/hud/QorBottomUiView.hpp"
#include "ui/bottombar/UiBottomUiButton.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace Qor {

namespace {

using corvane::MenuPrefabs;

// One button of the bar: a frame with a touch area a little larger than itself and its caption.
template <class TButton>
TButton& BarButton(engine::GameObject& bar, const char* name, std::string_view key, float x) {
    // The frame stretches over this 320 by 160 object while the hit area is 360 by 200, so with
    // both centred a press up to 20 units outside the frame still lands on the button.
    engine::GameObject& object = MenuPrefabs::UiChild(bar, name, {320.0f, 160.0f}, {x, 0.0f});
    object.AddComponent<corvane::UiElement>();
    auto& group = object.AddComponent<engine::CanvasGroup>();

    engine::GameObject& hit = MenuPrefabs::UiChild(object, "HitArea", {360.0f, 200.0f});
    hit.AddComponent<engine::Image>();
    auto& hitArea = hit.AddComponent<corvane::UiImage>();
    engine::GameObject& frame = MenuPrefabs::Stretched(object, "Frame");
    frame.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    auto& frameImage = frame.AddComponent<corvane::UiImage>();
    corvane::UiLabel& label = MenuPrefabs::Label(MenuPrefabs::Stretched(object, "Label"), key, 60.0f);

    auto& widget = object.AddComponent<corvane::UiBottomUiButton>();
    widget.Frame = &frameImage;
    widget.HitArea = &hitArea;
    widget.Label = &label;
    widget.CanvasGroup = &group;
    auto& button = object.AddComponent<TButton>();
    // TButton reaches its widget through this pointer, so any type used here needs an accessible
    // _button member that accepts a UiBottomUiButton.
    button._button = &widget;
    return button;
}

}  // namespace

void QorViews::BuildBottomUiSkipHint(engine::GameObject& root) {
    // The cast is not checked at run time: root must already have a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(root.transform());
    // Anchored along the whole bottom edge, the bar takes its parent's width. With the pivot on
    // its lower edge it covers the heights from 20 to 240 units.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, 220.0f});
    rect.SetAnchoredPosition({0.0f, 20.0f});
    root.AddComponent<corvane::UiElement>();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The strip behind the buttons: a white plate under an opaque environment skin, a light shade otherwise.
    engine::GameObject& opaque = MenuPrefabs::Stretched(root, "OpaqueBackground");
    auto& opaqueImage = opaque.AddComponent<engine::Image>();
    opaqueImage.SetColor(engine::Color::white());
    // Neither strip takes part in raycasts, so a press beside the buttons is not caught by the
    // background.
    opaqueImage.raycastTarget = false;
    engine::GameObject& shade = MenuPrefabs::Stretched(root, "ClearBackground");
    auto& shadeImage = shade.AddComponent<engine::Image>();
    shadeImage.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.12f));
    shadeImage.raycastTarget = false;
    auto& view = root.AddComponent<corvane::QorBottomUiView>();
    view.ImagesShowOnOpaque.emplace_back(&opaque.transform());
    view.ImagesHideOnOpaque.emplace_back(&shade.transform());
    view._canvasGroup = &group;
    // The two centres are 500 units apart and each hit area is 360 wide, which leaves 140 units
    // between them that belong to neither button.
    view._bottomUiButtons.emplace_back(
        &BarButton<corvane::LevelSkipView>(root, "SkipButton", corvane::Localization::KeyBottomUiSkip, -250.0f));
    view._bottomUiButtons.emplace_back(
        &BarButton<LevelHintView>(root, "HintButton", corvane::Localization::KeyBottomUiHint, 250.0f));
}

}  // namespace Qor
