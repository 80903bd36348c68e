#include "puzzle/hud/HudPrefabs.hpp"

#include <memory>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/TextMesh.hpp"
#include "meta/skins/SkinButton.hpp"
#include "idle/views/IdleWorldOpenButton.hpp"
#include "puzzle/challenges/OpenChallengesButton.hpp"
#include "ui/widgets/UiNotification.hpp"
#include "puzzle/hud/FinishSignView.hpp"
#include "puzzle/hud/GameUiView.hpp"
#include "puzzle/hud/RestartButton.hpp"
#include "puzzle/selector/LevelButton.hpp"
#include "puzzle/stars/StarBarView.hpp"
#include "puzzle/stars/StarPrefabs.hpp"
#include "engine/world/Sprite.hpp"
#include "puzzle/hud/LevelBackgroundView.hpp"
#include "puzzle/hud/LevelDisplayView.hpp"
#include "puzzle/hud/PitGrid.hpp"
#include "puzzle/hud/TryGridView.hpp"
#include "puzzle/hud/TryRowLayout.hpp"
#include "engine/Resources.hpp"
#include "level/round/PauseButton.hpp"
#include "ui/widgets/UiPulse.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/views/StavoView.hpp"

namespace Qor {

namespace {

// The HUD's rows on the game canvas (its centre is 0; the top edge is at 960), kept clear of the board.
constexpr float HudTopRow = 840.0f;
constexpr float HudSecondRow = 680.0f;
constexpr float HudOuterColumn = 430.0f;
constexpr float HudInnerColumn = 270.0f;

std::shared_ptr<engine::Material> Colored(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(color);
    return material;
}

// Appends a rectangle facing the camera (which looks along +z) to a mesh under construction.
void AddQuad(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles, float x0, float y0, float x1,
             float y1, float z) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}});
    triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 3, first + 1, first + 2});
}

std::shared_ptr<engine::Mesh> Mesh(const std::vector<engine::Vector3>& vertices, const std::vector<int>& triangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

std::shared_ptr<engine::Mesh> Quad(float width, float height) {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    AddQuad(vertices, triangles, -width * 0.5f, -height * 0.5f, width * 0.5f, height * 0.5f, 0.0f);
    return Mesh(vertices, triangles);
}

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return *child;
}

engine::GameObject& UiChild(engine::GameObject& parent, const char* name, engine::Vector2 size,
                            engine::Vector2 position = {0.0f, 0.0f}) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *child;
}

// The ground around the board (filled in when linked), the grid in the board's pit and the environment's place.
void BuildLevelMesh(engine::GameObject& root) {
    auto& view = root.AddComponent<LevelBackgroundView>();
    view.meshFilter = &root.AddComponent<engine::MeshFilter>();
    auto& ground = root.AddComponent<engine::MeshRenderer>();
    ground.SetSharedMaterial(Colored(engine::Color(0.74f, 0.71f, 0.64f)));
    // The ground is the backdrop and the grid lies on it: both draw before the board, in this order.
    ground.sortingOrder = -2;
    view.GroundRenderer = &ground;

    engine::GameObject& grid = Child(root, "GridQuad");
    grid.AddComponent<engine::MeshFilter>();
    grid.AddComponent<PitGrid>();
    auto& gridRenderer = grid.AddComponent<engine::MeshRenderer>();
    gridRenderer.SetSharedMaterial(Colored(engine::Color(0.36f, 0.34f, 0.3f, 0.6f)));
    gridRenderer.sortingOrder = -1;
    view.GridQuad = &grid;
    view.GridRenderer = &gridRenderer;
    view.EnvironmentParent = &Child(root, "Environment").transform();
}

// A result sign: a plate, the percentage as 3D text, and the winner's badge (third child, popped up by the view).
void BuildFinishSign(engine::GameObject& root) {
    auto& view = root.AddComponent<FinishSignView>();
    engine::GameObject& sign = Child(root, "Sign");
    sign.SetActive(false);

    engine::GameObject& plate = Child(sign, "Plate");
    plate.transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.02f));
    plate.AddComponent<engine::MeshFilter>().SetSharedMesh(Quad(1.1f, 0.5f));
    plate.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Colored(engine::Color(0.1f, 0.1f, 0.15f, 0.8f)));

    engine::GameObject& text = Child(sign, "Text");
    auto& label = text.AddComponent<engine::TextMesh>();
    label.fontSize = 0.35f;
    label.size = engine::Vector2(1.1f, 0.5f);
    label.enableWordWrapping = false;
    label.color = engine::Color::white();
    label.SetText("0%");

    engine::GameObject& badge = Child(sign, "Badge");
    badge.transform().SetLocalPosition(engine::Vector3(0.4f, 0.0f, 0.01f));
    badge.transform().SetLocalScale(engine::Vector3::zero());
    badge.AddComponent<engine::MeshFilter>().SetSharedMesh(Quad(0.35f, 0.35f));
    badge.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Colored(engine::Color(1.0f, 0.8f, 0.1f)));

    view.Sign = &sign;
}

// The moves row near the top of the game canvas: a plate, a strip that grows with the moves, the icons and
// the hint text.
void BuildTryGrid(engine::GameObject& root) {
    root.transform().SetLocalPosition(engine::Vector3(0.0f, 700.0f, 0.0f));
    auto& view = root.AddComponent<TryGridView>();

    auto& plate = UiChild(root, "Background", {900.0f, 120.0f}).AddComponent<engine::Image>();
    plate.SetColor(engine::Color::clear());
    plate.raycastTarget = false;
    view.BackgroundImage = &plate;

    engine::GameObject& strip = UiChild(root, "GridBackground", {76.0f, 84.0f});
    auto& stripImage = strip.AddComponent<engine::Image>();
    stripImage.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.25f));
    stripImage.raycastTarget = false;
    view.GridBackground = &strip.transform();

    engine::GameObject& grid = UiChild(root, "Grid", {900.0f, 84.0f});
    grid.AddComponent<TryRowLayout>();
    view.Grid = &grid.transform();

    engine::GameObject& hint = UiChild(root, "Text", {700.0f, 80.0f}, {0.0f, -110.0f});
    auto& hintText = hint.AddComponent<engine::Text>();
    hintText.SetText("Only two moves left!");
    hintText.SetFontSize(48.0f);
    hintText.SetAlignment(engine::TextAnchor::MiddleCenter);
    hintText.raycastTarget = false;
    hint.SetActive(false);
    view.Text = &hint;

    engine::GameObject& icon = UiChild(root, "Try", {64.0f, 64.0f});
    icon.AddComponent<engine::Image>().raycastTarget = false;
    icon.SetActive(false);
    view.TryTemplate = &icon;
}

// One of the HUD's round buttons, named after its field: a plate (invisible unless the environment skin
// asks for opaque plates) under a themed icon.
corvane::UiImageButton& HudButton(engine::GameObject& root, const char* name, const char* icon,
                                  engine::Vector2 position, std::vector<engine::Image*>* plates) {
    engine::GameObject& button = UiChild(root, name, {140.0f, 140.0f}, position);
    auto& plate = button.AddComponent<engine::Image>();
    plate.SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    plate.SetColor(engine::Color::clear());
    if (plates != nullptr) plates->push_back(&plate);
    button.AddComponent<corvane::UiElement>();
    engine::GameObject& image = UiChild(button, "Icon", {96.0f, 96.0f});
    image.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>(icon));
    auto& uiImage = image.AddComponent<corvane::UiImage>();
    image.AddComponent<corvane::UiElement>();
    auto& widget = button.AddComponent<corvane::UiImageButton>();
    widget.Image = &uiImage;
    return widget;
}

// The game's interface: along the top the pause button, the idle-world button, the level title, the challenge
// button and the retry button; below them the skin button on the left and the level-selector button on the
// right (the four slide out sideways while the board spreads); and the star bar that grows in after a round. It hides while a screen is open.
void BuildGameUi(engine::GameObject& root) {
    auto& view = root.AddComponent<GameUiView>();
    engine::GameObject& pause = UiChild(root, "PauseButton", {140.0f, 140.0f}, {-HudOuterColumn, HudTopRow});
    pause.AddComponent<engine::Image>().SetSprite(engine::Resources::Load<engine::Sprite>("UiPauseIcon"));
    pause.AddComponent<corvane::UiImage>();
    pause.AddComponent<corvane::UiElement>();
    pause.AddComponent<corvane::PauseButton>().Button = &pause.AddComponent<corvane::UiImageButton>();
    engine::GameObject& title = UiChild(root, "LevelTitle", {400.0f, 110.0f}, {0.0f, HudTopRow});
    auto& text = title.AddComponent<engine::Text>();
    text.SetFontSize(72.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.raycastTarget = false;
    auto& label = title.AddComponent<corvane::UiLabel>();
    label.IsLocalizable = false;  // the level number is computed text
    title.AddComponent<LevelDisplayView>().Label = &label;

    corvane::UiImageButton& restart =
        HudButton(root, "RestartButton", "UiRestartIcon", {HudOuterColumn, HudTopRow}, nullptr);
    restart.gameObject().AddComponent<RestartButton>().Button = &restart;

    view.SelectorButton =
        &HudButton(root, "SelectorButton", "UiSelectorIcon", {HudOuterColumn, HudSecondRow}, &view.ButtonBackgrounds);
    // The selector button's notification for a playable bonus level (off while none can be played).
    view.SelectorButton->gameObject().AddComponent<LevelButton>();
    view.ChallengeButton =
        &HudButton(root, "ChallengeButton", "UiChallengeIcon", {HudInnerColumn, HudTopRow}, &view.ButtonBackgrounds);
    {
        // The challenge button's dot: shown while a challenge can be unlocked with the coins held.
        engine::GameObject& holder =
            UiChild(view.ChallengeButton->gameObject(), "Notification", {40.0f, 40.0f}, {50.0f, 50.0f});
        engine::GameObject& dot = UiChild(holder, "Dot", {40.0f, 40.0f}, {0.0f, 0.0f});
        auto& dotImage = dot.AddComponent<engine::Image>();
        dotImage.SetColor(engine::Color(1.0f, 0.25f, 0.2f));
        dotImage.raycastTarget = false;
        dot.SetActive(false);
        auto& notification = holder.AddComponent<corvane::UiNotification>();
        notification._notificationBubble = static_cast<engine::RectTransform*>(&dot.transform());
        view.ChallengeButton->gameObject().AddComponent<corvane::OpenChallengesButton>().Notification = &notification;
    }
    view.SkinButton =
        &HudButton(root, "SkinButton", "UiSkinIcon", {-HudOuterColumn, HudSecondRow}, &view.ButtonBackgrounds);
    // The skin button opens the skin screen; its badge marks new skins and affordable coin skins.
    engine::GameObject& badge = UiChild(view.SkinButton->gameObject(), "Badge", {40.0f, 40.0f}, {50.0f, 50.0f});
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.SetColor(engine::Color(1.0f, 0.25f, 0.2f));
    badgeImage.raycastTarget = false;
    badge.SetActive(false);
    view.SkinButton->gameObject().AddComponent<corvane::SkinButton>()._button.Set(view.SkinButton);
    view.IdleButton =
        &HudButton(root, "IdleButton", "UiIdleIcon", {-HudInnerColumn, HudTopRow}, &view.ButtonBackgrounds);
    // Opens the idle world; it shows itself once enough levels are done and pulses while something waits there.
    {
        engine::GameObject& idle = view.IdleButton->gameObject();
        auto& pulse = idle.AddComponent<corvane::UiPulse>();
        auto& open = idle.AddComponent<corvane::IdleWorldOpenButton>();
        open._button = view.IdleButton;
        open._animations.emplace_back(&pulse);
    }

    engine::GameObject& bar = UiChild(root, "StarBar", {600.0f, 90.0f}, {0.0f, 560.0f});
    StarPrefabs::BuildStarBar(bar);
    view.StarBar = bar.GetComponent<StarBarView>();
}

}  // namespace

void RegisterHudPrefabs() {
    engine::Addressables::RegisterPrefab("LevelMesh", BuildLevelMesh);
    engine::Addressables::RegisterPrefab("TryGrid", BuildTryGrid);
    engine::Addressables::RegisterPrefab("FinishSign", BuildFinishSign);
    engine::Addressables::RegisterPrefab("QorGameUi", BuildGameUi);
}

}  // namespace Qor
