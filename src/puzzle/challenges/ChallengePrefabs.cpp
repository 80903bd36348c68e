/*
 * Builds the challenge prefabs in code and registers each builder under the name it is loaded by.
 * A builder receives an empty root, adds the view component and then the children, and stores
 * pointers to the widgets that the view needs. The HUD and popup builders make canvas objects with
 * rect transforms, while the colour palette is made of world objects with meshes and a collider.
 * Child names that a view searches for come from constants of the view class, so both sides stay
 * in step.
 */
#include "puzzle/challenges/ChallengePrefabs.hpp"

#include <memory>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Sprite.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/challenges/ChallengeGameUiView.hpp"
#include "puzzle/challenges/ChallengeMovesView.hpp"
#include "puzzle/challenges/ChallengePopups.hpp"
#include "puzzle/challenges/ChallengeScreenPrefabs.hpp"
#include "puzzle/popups/LevelPopupPrefabs.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "puzzle/challenges/qor/ColorSelection.hpp"
#include "puzzle/challenges/qor/ColorSelector.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

namespace {

// The rows of the game canvas the challenge HUD uses (its centre is 0; the top edge is at 960).
constexpr float TopRow = 840.0f;
// The title is 110 high around 840, so it ends at 785. The moves label is 90 high around 700 and
// starts at 745, which leaves a gap of 40.
constexpr float SecondRow = 700.0f;
// The 140 wide button centred here spans 360 to 500, clear of the title, which ends at 250.
constexpr float OuterColumn = 430.0f;

// For world objects with a plain transform; canvas objects go through UiChild, which gives them a
// RectTransform.
engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return *child;
}

engine::GameObject& UiChild(engine::GameObject& parent, const char* name, engine::Vector2 size,
                            engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    // The cast is valid only because the object was created with a RectTransform above.
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    // Both anchors sit at the parent's centre, so the size is absolute and the position is an
    // offset from that centre, with positive y going up.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *child;
}

UiLabel& Label(engine::GameObject& object, float size) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no pointer hits, so it cannot block a control behind it.
    text.raycastTarget = false;
    auto& label = object.AddComponent<UiLabel>();
    // The views write finished text such as a count into these labels, which must not be looked up
    // as a localization key.
    label.IsLocalizable = false;
    return label;
}

// The palette: an inactive swatch template ("Color") whose mesh sits under a holder that brings the swatch
// scales (80 and 120) to board units.
void BuildColorSelector(engine::GameObject& root) {
    auto& selector = root.AddComponent<Qor::ColorSelector>();
    engine::GameObject& swatch = Child(root, Qor::ColorSelector::ColorPrefabName);
    swatch.SetActive(false);
    auto& selection = swatch.AddComponent<Qor::ColorSelection>();
    // The collider sits on the swatch itself, above the scaled holder, so its size is in board
    // units and does not change with the mesh scale.
    swatch.AddComponent<engine::BoxCollider>().size = {1.0f, 1.0f, 0.4f};
    engine::GameObject& holder = Child(swatch, Qor::ColorSelection::HolderName);
    // A mesh scale of 80 becomes 0.64 wide and 0.32 deep, and 120 becomes 0.96 wide and 0.48 deep.
    // Code that changes the mesh scale relies on this factor.
    holder.transform().SetLocalScale({0.008f, 0.008f, 0.004f});
    engine::GameObject& mesh = Child(holder, Qor::ColorSelection::MeshName);
    mesh.transform().SetLocalScale(
        {Qor::ColorSelection::OtherScale, Qor::ColorSelection::OtherScale, Qor::ColorSelection::OtherScale});
    mesh.AddComponent<engine::MeshFilter>().SetSharedMesh(ScriptableQorConfig::MakeCube("Swatch"));
    // The static makes the material once, on the first build; later builds share it, and it stays
    // alive until the program ends.
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = std::make_shared<engine::Material>("Universal Render Pipeline/Lit");
        made->name = "Swatch";
        return made;
    }();
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(material);
    // Despite its name, Mesh holds the renderer, not the mesh filter.
    selection.Mesh = &renderer;
    // The selector points at a child of its own root, so the template lives exactly as long as the
    // palette that it belongs to.
    selector.ColorPrefab = &selection;
}

// The challenge HUD: the challenge's number where the level title stands, and the give-up button on its plate.
void BuildChallengeGameUi(engine::GameObject& root) {
    root.AddComponent<ChallengeGameUiView>();
    engine::GameObject& title = UiChild(root, "ChallengeLevel", {500.0f, 110.0f}, {0.0f, TopRow});
    Label(title, 64.0f);
    // The view shares an object with the label created just above.
    title.AddComponent<CurrentChallengeView>();

    engine::GameObject& button = UiChild(root, "GiveUpButton", {140.0f, 140.0f}, {OuterColumn, TopRow});
    // The plate is created before the icon, so the icon is drawn on top of it.
    engine::GameObject& plate = UiChild(button, ChallengeGameUiView::BackgroundName, {140.0f, 140.0f}, {0.0f, 0.0f});
    auto& plateImage = plate.AddComponent<engine::Image>();
    plateImage.SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    plateImage.raycastTarget = false;
    engine::GameObject& icon = UiChild(button, "Icon", {96.0f, 96.0f}, {0.0f, 0.0f});
    icon.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>("UiBackIcon"));
    auto& image = icon.AddComponent<UiImage>();
    icon.AddComponent<UiElement>();
    // The image is invisible but still takes pointer hits, which makes the full 140 by 140 square
    // pressable and not just the icon.
    button.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    button.AddComponent<UiElement>();
    // The button works on the icon's UiImage, not on the clear image beside it.
    button.AddComponent<UiImageButton>().Image = &image;
    button.AddComponent<ChallengeCancelButton>();
}

// The moves HUD under the challenge's number.
void BuildMovesView(engine::GameObject& root) {
    auto& view = root.AddComponent<ChallengeMovesView>();
    // The name must be LabelName: a clone does not copy the pointer set below and looks its label
    // up by this name in Awake.
    engine::GameObject& label = UiChild(root, ChallengeMovesView::LabelName, {600.0f, 90.0f}, {0.0f, SecondRow});
    view.RemainingMovesLabel = &Label(label, 56.0f);
}

void BuildCompletePopup(engine::GameObject& root) {
    auto& view = root.AddComponent<ChallengeCompletePopup>();
    // The shared panel builder fills in the view's common parts and returns its pieces; only the
    // panel is needed here, as the parent of the reward.
    engine::GameObject& panel =
        LevelPopupPrefabs::BuildEndPanel(root, view, "UiEmojiHappy", "Challenge.CompletePopup.Description",
                                         "LevelComplete.Continue")
            .panel;
    engine::GameObject& reward = MenuPrefabs::UiChild(panel, "Reward", {400.0f, 120.0f}, {0.0f, -140.0f});
    // The text stays empty until PrepareReveal writes the amount, for example "x25".
    UiLabel& rewardLabel = MenuPrefabs::Label(reward, "", 80.0f);
    rewardLabel.IsLocalizable = false;
    view.RewardLabel = &rewardLabel;
}

void BuildFailPopup(engine::GameObject& root) {
    auto& view = root.AddComponent<ChallengeFailPopup>();
    engine::GameObject& panel =
        LevelPopupPrefabs::BuildEndPanel(root, view, "UiEmojiSad", "Challenge.FailPopup.Description",
                                         "Challenge.FailPopup.Continue")
            .panel;
    // Only the widget is stored here; the press is connected in ChallengeFailPopup::AddListeners.
    view.RetryButton = &MenuPrefabs::TextButton(panel, "RetryButton", "Challenge.FailPopup.ReviveMoves",
                                                {520.0f, 170.0f}, {0.0f, -220.0f});
}

}  // namespace

// Has to run before any of these names is loaded. The names are lookup keys, so renaming one here
// alone breaks its loading.
void ChallengePrefabs::Register() {
    engine::Addressables::RegisterUiPrefab("ChallengeCompletePopup", BuildCompletePopup);
    engine::Addressables::RegisterUiPrefab("ChallengeFailPopup", BuildFailPopup);
    engine::Addressables::RegisterPrefab("ColorSelector", BuildColorSelector);
    engine::Addressables::RegisterUiPrefab("QorChallengeGameUi", BuildChallengeGameUi);
    engine::Addressables::RegisterUiPrefab("QorChallengeGameUiMovesView", BuildMovesView);
    ChallengeScreenPrefabs::Register();
}

}  // namespace corvane
